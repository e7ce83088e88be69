#pragma once

namespace platform {

// GLSL ES 3.00 sources of the 3D passes; kept to the subset phones and WebGL2 accept.
struct SceneShaders {
    static const char* const LitVertex;
    static const char* const LitFragment;
    static const char* const BlobVertex;
    static const char* const BlobFragment;
};

}  // namespace platform
