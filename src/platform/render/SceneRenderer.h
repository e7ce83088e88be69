#pragma once

#include <array>
#include <memory>

#include "platform/render/DrawList.h"
#include "platform/render/GlInstancedMesh.h"
#include "platform/render/GlProgram.h"
#include "platform/scene/RenderSettings.h"

namespace platform {

class Camera;

// Draws one camera's draw list with the lighting environment: opaque groups, blob shadows, then see-through
// groups. Needs a current GL ES 3 context from construction on.
class SceneRenderer {
public:
    SceneRenderer();
    bool Valid() const { return m_Lit.Valid() && m_Blob.Valid(); }

    // Returns the draw calls it issued.
    int Draw(const Camera& camera, const RenderSettings& settings, const DrawList& list);

private:
    void SetUniforms(const GlProgram& program, const Camera& camera, const RenderSettings& settings);

    GlProgram m_Lit;
    GlProgram m_Blob;
    std::array<std::unique_ptr<GlInstancedMesh>, DrawList::PrimitiveCount> m_Meshes;
    GlInstancedMesh m_BlobMesh;
};

}  // namespace platform
