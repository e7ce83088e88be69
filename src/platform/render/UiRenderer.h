#pragma once

#include <vector>

#include <GLES3/gl3.h>

#include "platform/render/GlProgram.h"
#include "platform/render/UiDrawList.h"

namespace platform {

// Draws UI quads over the frame: shapes and fills come out of the fragment shader (no textures), quads that
// share a clip rectangle go in one draw call, clipping is the scissor test.
class UiRenderer {
public:
    UiRenderer();
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;
    bool Valid() const { return m_Program.Valid(); }

    // Returns the draw calls it issued.
    int Draw(const std::vector<UiQuad>& quads, const glm::ivec2& drawableSize);

private:
    struct Vertex {
        glm::vec2 Position;
        glm::vec2 Local;
        glm::vec2 Size;
        glm::vec4 Color;
        glm::vec4 Shape;  // shape, corner radius, fill method (-1 none), fill amount
        glm::vec2 Fill;   // origin, clockwise
    };
    void Flush(int& calls);

    GlProgram m_Program;
    GLuint m_Vao = 0;
    GLuint m_Buffer = 0;
    std::vector<Vertex> m_Vertices;
};

}  // namespace platform
