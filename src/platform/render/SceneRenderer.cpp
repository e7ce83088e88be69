/*
 * Draws in three passes that share GL state, so their order matters: opaque groups fill the depth
 * buffer, then blobs and see-through groups blend over them, testing depth without writing it. The
 * constructor uploads one mesh per primitive, and Draw picks meshes by the same index as the
 * list's groups.
 */
#include "platform/render/SceneRenderer.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/SceneShaders.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"

namespace platform {

SceneRenderer::SceneRenderer() {
    m_Lit.Build("Lit", SceneShaders::LitVertex, SceneShaders::LitFragment);
    m_Blob.Build("BlobShadow", SceneShaders::BlobVertex, SceneShaders::BlobFragment);
    for (std::size_t i = 0; i < m_Meshes.size(); ++i) {
        m_Meshes[i] = std::make_unique<GlInstancedMesh>();
        // The index doubles as the MeshPrimitive value, so the enum's order must match the groups
        // in DrawList.
        m_Meshes[i]->Upload(PrimitiveMesh::Build(static_cast<MeshPrimitive>(i)));
    }
    m_BlobMesh.Upload(PrimitiveMesh::Plane());
}

// Uniforms belong to a program and go to the bound one, hence Use first. The blob shaders declare
// only uViewProjection; the other names resolve to location -1, which GL silently ignores.
void SceneRenderer::SetUniforms(const GlProgram& program, const Camera& camera, const RenderSettings& settings) {
    program.Use();
    const glm::mat4 viewProjection = camera.ViewProjectionMatrix();
    glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    const glm::vec3 eye = camera.GetTransform().Position();
    glUniform3fv(program.Uniform("uCameraPosition"), 1, glm::value_ptr(eye));
    glUniform3fv(program.Uniform("uAmbientSky"), 1, glm::value_ptr(settings.AmbientSkyColor));
    glUniform3fv(program.Uniform("uAmbientEquator"), 1, glm::value_ptr(settings.AmbientEquatorColor));
    glUniform3fv(program.Uniform("uAmbientGround"), 1, glm::value_ptr(settings.AmbientGroundColor));
    const float length = glm::length(settings.LightDirection);
    // A zero direction cannot be normalised without dividing by zero, so the light then shines
    // straight down.
    const glm::vec3 direction = length > 0.0f ? settings.LightDirection / length : glm::vec3(0.0f, -1.0f, 0.0f);
    glUniform3fv(program.Uniform("uLightDirection"), 1, glm::value_ptr(direction));
    const glm::vec3 light = settings.LightColor * glm::max(settings.LightIntensity, 0.0f);
    glUniform3fv(program.Uniform("uLightColor"), 1, glm::value_ptr(light));
    // Density 0 turns fog off in the shader: exp(0) is 1, which keeps the full surface colour.
    glUniform1f(program.Uniform("uFogDensity"), settings.Fog ? glm::max(settings.FogDensity, 0.0f) : 0.0f);
    glUniform3fv(program.Uniform("uFogColor"), 1, glm::value_ptr(settings.FogColor));
}

int SceneRenderer::Draw(const Camera& camera, const RenderSettings& settings, const DrawList& list) {
    if (!Valid()) {
        return 0;
    }
    int calls = 0;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // The view flips z to turn the game's left-handed world into GL's right-handed clip space, so faces that
    // wind counter-clockwise in the world arrive clockwise on screen.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);

    SetUniforms(m_Lit, camera, settings);
    for (const std::size_t i : list.OpaqueOrder) {
        if (!list.Opaque[i].empty()) {
            m_Meshes[i]->Draw(list.Opaque[i]);
            ++calls;
        }
    }

    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: source alpha 0.5 over 1
    // gives 0.5 + 0.5 = 1, where SRC_ALPHA would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // See-through surfaces must not hide one another through the depth buffer, though opaque ones
    // still hide them.
    glDepthMask(GL_FALSE);
    if (!list.Blobs.empty()) {
        SetUniforms(m_Blob, camera, settings);
        glDisable(GL_CULL_FACE);
        // Blobs lie on the ground they shade; pull them forward so they never fight it for depth.
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-1.0f, -4.0f);
        m_BlobMesh.Draw(list.Blobs);
        glDisable(GL_POLYGON_OFFSET_FILL);
        glEnable(GL_CULL_FACE);
        ++calls;
    }
    // The blob pass may have left its own program bound, so the lit one is bound again.
    SetUniforms(m_Lit, camera, settings);
    for (std::size_t i = 0; i < list.Transparent.size(); ++i) {
        if (!list.Transparent[i].empty()) {
            m_Meshes[i]->Draw(list.Transparent[i]);
            ++calls;
        }
    }
    // Depth clears obey this mask too, so leaving it off would keep a later clear from resetting
    // the depth buffer.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    return calls;
}

}  // namespace platform
