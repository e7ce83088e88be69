/*
 * Keeps one mesh in GPU buffers and draws many copies of it with a single instanced call. Upload
 * must come first, since it creates the vertex array and describes both the fixed vertex data and
 * the per-instance data. Draw then refills the instance buffer from the caller's list and relies
 * on the layout the vertex array remembers. Upload, Draw and the destruction of an uploaded mesh
 * need the GL context to be current.
 */
#include "platform/render/GlInstancedMesh.h"

#include <cstdint>

namespace platform {

namespace {

// With a buffer bound, GL reads the pointer argument of glVertexAttribPointer as a byte offset,
// hence the integer dressed as a pointer.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes));
}

}  // namespace

GlInstancedMesh::~GlInstancedMesh() {
    // Upload creates all four objects together, so the vertex array's name alone tells whether
    // there is anything to delete.
    if (m_Vao != 0) {
        glDeleteVertexArrays(1, &m_Vao);
        glDeleteBuffers(1, &m_Vertices);
        glDeleteBuffers(1, &m_Indices);
        glDeleteBuffers(1, &m_InstanceBuffer);
    }
}

void GlInstancedMesh::Upload(const MeshData& mesh) {
    glGenVertexArrays(1, &m_Vao);
    glGenBuffers(1, &m_Vertices);
    glGenBuffers(1, &m_Indices);
    glGenBuffers(1, &m_InstanceBuffer);
    glBindVertexArray(m_Vao);

    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Vertices.size() * sizeof(MeshVertex)),
                 mesh.Vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, Position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, Normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, Uv)));

    // The vertex array stores the element buffer binding, so this must happen while it is bound;
    // Draw then need not bind the indices again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Indices.size() * sizeof(std::uint16_t)),
                 mesh.Indices.data(), GL_STATIC_DRAW);
    m_IndexCount = static_cast<GLsizei>(mesh.Indices.size());

    glBindBuffer(GL_ARRAY_BUFFER, m_InstanceBuffer);
    // A matrix attribute takes one location per column. Column 2, for example, goes to location 5,
    // 32 bytes past the start of Model. The divisor of 1 advances it once per instance instead of
    // once per vertex.
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(3 + column);
        glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, sizeof(DrawInstance),
                              Offset(offsetof(DrawInstance, Model) + column * sizeof(glm::vec4)));
        glVertexAttribDivisor(3 + column, 1);
    }
    glEnableVertexAttribArray(7);
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, sizeof(DrawInstance), Offset(offsetof(DrawInstance, Color)));
    glVertexAttribDivisor(7, 1);
    glBindVertexArray(0);
}

void GlInstancedMesh::Draw(const std::vector<DrawInstance>& instances) {
    if (instances.empty() || m_Vao == 0) {
        return;
    }
    glBindVertexArray(m_Vao);
    // The GL_ARRAY_BUFFER binding is not part of the vertex array, so it has to be set again
    // before the uploads below.
    glBindBuffer(GL_ARRAY_BUFFER, m_InstanceBuffer);
    const auto bytes = static_cast<GLsizeiptr>(instances.size() * sizeof(DrawInstance));
    if (instances.size() > m_InstanceCapacity) {
        // Doubling leaves room to grow: 10 instances reserve 20, a later 15 reuse that storage,
        // and 21 reserve 42.
        m_InstanceCapacity = instances.size() * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_InstanceCapacity * sizeof(DrawInstance)), nullptr,
                     GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances.data());
    glDrawElementsInstanced(GL_TRIANGLES, m_IndexCount, GL_UNSIGNED_SHORT, nullptr,
                            static_cast<GLsizei>(instances.size()));
    glBindVertexArray(0);
}

}  // namespace platform
