#include "platform/render/SceneShaders.h"

namespace platform {

// Lit per vertex: the pieces are low-poly and mostly flat-faced, where per-vertex and per-pixel light are the
// same, and a fragment that only fogs is what keeps a software rasteriser at frame rate.
const char* const SceneShaders::LitVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
out vec4 vColor;
out vec3 vView;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    // Sizes scale the primitives unevenly, so normals need the inverse transpose. Its cofactor form points the
    // same way once normalised, at three cross products instead of a matrix inverse per vertex.
    mat3 m = mat3(model);
    mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    vec3 n = normalize(sign(dot(m[0], cofactor[0])) * (cofactor * aNormal));
    vec3 ambient = n.y >= 0.0 ? mix(uAmbientEquator, uAmbientSky, n.y) : mix(uAmbientEquator, uAmbientGround, -n.y);
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    vColor = vec4(aColor.rgb * (ambient + uLightColor * diffuse), aColor.a);
    // The offset from the eye interpolates exactly, so the fragment's distance is exact on big ground planes too.
    vView = world.xyz - uCameraPosition;
    gl_Position = uViewProjection * world;
}
)";

// Full precision: a rasteriser without half floats would convert every value on every pixel, and every GPU this
// runs on has highp fragments.
const char* const SceneShaders::LitFragment = R"(#version 300 es
precision highp float;
in vec4 vColor;
in vec3 vView;
uniform float uFogDensity;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
    // Per fragment: big ground planes would smear a per-vertex fog across the whole field.
    float fog = exp(-uFogDensity * length(vView));
    fragColor = vec4(mix(uFogColor, vColor.rgb, fog), vColor.a);
}
)";

const char* const SceneShaders::BlobVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
out vec2 vUv;
void main() {
    vColor = aColor;
    vUv = aUv;
    gl_Position = uViewProjection * (mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0));
}
)";

// A disc fading out towards its rim; drawn on the unit plane so uv spans the blob.
const char* const SceneShaders::BlobFragment = R"(#version 300 es
precision highp float;
in vec4 vColor;
in vec2 vUv;
out vec4 fragColor;
void main() {
    float d = length(vUv * 2.0 - 1.0);
    float alpha = vColor.a * (1.0 - smoothstep(0.35, 1.0, d));
    if (alpha <= 0.003) {
        discard;
    }
    fragColor = vec4(vColor.rgb, alpha);
}
)";

}  // namespace platform
