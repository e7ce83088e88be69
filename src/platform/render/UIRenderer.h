#pragma once

#include <vector>

#include <GLES3/gl3.h>

#include "platform/render/GlProgram.h"
#include "platform/render/UIDrawList.h"

namespace platform {

class GlyphAtlas;

// Draws UI quads over the frame: shapes and fills come out of the fragment shader, texts are glyph quads that read
// the atlas pages; neighbouring quads that share a clip rectangle and a page go in one draw call, clipping is the
// scissor test.
class UIRenderer {
public:
    UIRenderer();
    ~UIRenderer();
    UIRenderer(const UIRenderer&) = delete;
    UIRenderer& operator=(const UIRenderer&) = delete;
    bool Valid() const { return m_Program.Valid() && m_Simple.Valid(); }

    // Texts need an atlas to draw; without one they are skipped. Not owned.
    void SetGlyphAtlas(GlyphAtlas* atlas) { m_Atlas = atlas; }

    // Returns the draw calls it issued.
    int Draw(const std::vector<UIQuad>& quads, const glm::ivec2& drawableSize);

private:
    struct Vertex {
        glm::vec2 Position;
        glm::vec2 Local;
        glm::vec2 Size;
        glm::vec4 Color;
        glm::vec4 Shape;  // shape, corner radius, fill method (-1 none), fill amount
        glm::vec2 Fill;   // origin, clockwise
        glm::vec2 Uv;     // glyphs: page coordinates
    };
    struct Batch {
        std::optional<UIRect> Clip;
        int Page = -1;  // -1: no glyphs yet, any page will do
        std::size_t First = 0;
        std::size_t Count = 0;
        bool AllShapes = false;  // polygons or radial fills: the full program
    };
    void AddQuad(const UIQuad& quad, const glm::vec4& shape, const UIRect& rect, const glm::vec2& uvMin,
                 const glm::vec2& uvMax, int page);
    void AddText(const UIQuad& quad);
    void SyncPages();

    GlProgram m_Program;
    GlProgram m_Simple;
    GLuint m_Vao = 0;
    GLuint m_Buffer = 0;
    std::vector<Vertex> m_Vertices;
    std::vector<Batch> m_Batches;
    GlyphAtlas* m_Atlas = nullptr;
    std::vector<GLuint> m_PageTextures;
    int m_AtlasGeneration = -1;
};

}  // namespace platform
