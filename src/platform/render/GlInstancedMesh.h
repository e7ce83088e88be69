#pragma once

#include <cstddef>
#include <vector>

#include <GLES3/gl3.h>

#include "platform/render/DrawList.h"
#include "platform/render/PrimitiveMesh.h"

namespace platform {

// One mesh on the GPU with a per-instance stream (model matrix, colour), drawn in one call per group.
// Attribute locations: 0 position, 1 normal, 2 uv, 3..6 model columns, 7 colour.
class GlInstancedMesh {
public:
    GlInstancedMesh() = default;
    ~GlInstancedMesh();
    GlInstancedMesh(const GlInstancedMesh&) = delete;
    GlInstancedMesh& operator=(const GlInstancedMesh&) = delete;

    void Upload(const MeshData& mesh);
    // One draw call; nothing for an empty list.
    void Draw(const std::vector<DrawInstance>& instances);

private:
    GLuint m_Vao = 0;
    GLuint m_Vertices = 0;
    GLuint m_Indices = 0;
    GLuint m_InstanceBuffer = 0;
    GLsizei m_IndexCount = 0;
    std::size_t m_InstanceCapacity = 0;
};

}  // namespace platform
