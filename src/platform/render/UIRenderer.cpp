/*
 * Draws a list of UI quads in list order with as few GL draw calls as clips, glyph pages and
 * shader programs allow. Draw turns each image into one rectangle and each text into one rectangle
 * per visible glyph; AddQuad collects them all as vertices and groups them into batches. Texts are
 * laid out first, then SyncPages copies the atlas pages to textures, and only then are the batches
 * drawn, since layout may touch those pages. Shape, corner radius and fill travel in the vertices,
 * so quads that differ in them can still share a batch. Construction, drawing and destruction all
 * need the GL context current.
 */
#include "platform/render/UIRenderer.h"

#include <cstdint>
#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/GlyphAtlas.h"
#include "platform/render/TextLayout.h"

namespace platform {

namespace {

// Positions arrive in pixels with the origin at the bottom left and are mapped to -1..1: x = 200
// on a screen 800 wide becomes 200 / 800 * 2 - 1 = -0.5. The attribute locations must match the
// indices set up in the UIRenderer constructor. aLocal runs from 0 to 1 across the quad, and aSize
// lets the fragment shader turn it back into pixels for distances.
const char* const kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec2 aSize;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aShape;
layout(location = 5) in vec2 aFill;
layout(location = 6) in vec2 aUv;
uniform vec2 uScreen;
out vec2 vLocal;
out vec2 vSize;
out vec4 vColor;
out vec4 vShape;
out vec2 vFill;
out vec2 vUv;
void main() {
    vUv = aUv;
    vLocal = aLocal;
    vSize = aSize;
    vColor = aColor;
    vShape = aShape;
    vFill = aFill;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Shapes as signed distances in pixels (smooth one-pixel edges); fills cut by position or angle. Built twice: with
// ALL_SHAPES for the polygons and the radial fills, and without for the boxes, rings and glyphs that make up most
// of the screen, so those pay for no angle or polygon maths on every pixel.
const char* const kFragment = R"(
precision highp float;
in vec2 vLocal;
in vec2 vSize;
in vec4 vColor;
in vec4 vShape;
in vec2 vFill;
in vec2 vUv;
uniform sampler2D uGlyphs;
out vec4 fragColor;
const float PI = 3.14159265;
#if ALL_SHAPES
float angleFrom(vec2 p, vec2 centre, float startAngle, bool clockwise) {
    vec2 d = p - centre;
    float a = atan(d.y, d.x) - startAngle;
    if (clockwise) { a = -a; }
    return mod(a + 4.0 * PI, 2.0 * PI);
}
// Signed distances of shapes centred on the origin (y up), r the radius of the circle they fit.
float triangleDistance(vec2 p, float r) {
    const float k = 1.7320508;
    float side = r * 0.8660254;
    p.y += r * 0.25;  // the centroid sits a quarter of the radius below the middle of the box
    p.x = abs(p.x) - side;
    p.y = p.y + side / k;
    if (p.x + k * p.y > 0.0) { p = vec2(p.x - k * p.y, -k * p.x - p.y) / 2.0; }
    p.x -= clamp(p.x, -2.0 * side, 0.0);
    return -length(p) * sign(p.y);
}
float diamondDistance(vec2 p, vec2 b) {
    p = abs(p);
    vec2 q = b - 2.0 * p;
    float h = clamp((q.x * b.x - q.y * b.y) / dot(b, b), -1.0, 1.0);
    float d = length(p - 0.5 * b * vec2(1.0 - h, 1.0 + h));
    return d * sign(p.x * b.y + p.y * b.x - b.x * b.y);
}
float starDistance(vec2 p, float r, float inner) {
    const vec2 k1 = vec2(0.809016994, -0.587785252);
    const vec2 k2 = vec2(-k1.x, k1.y);
    p.x = abs(p.x);
    p -= 2.0 * max(dot(k1, p), 0.0) * k1;
    p -= 2.0 * max(dot(k2, p), 0.0) * k2;
    p.x = abs(p.x);
    p.y -= r;
    vec2 ba = inner * vec2(-k1.y, k1.x) - vec2(0.0, 1.0);
    float h = clamp(dot(p, ba) / dot(ba, ba), 0.0, r);
    return length(p - ba * h) * sign(p.y * ba.x - p.x * ba.y);
}
float hexagonDistance(vec2 p, float r) {
    const vec3 k = vec3(-0.866025404, 0.5, 0.577350269);
    float apothem = r * 0.866025404;
    p = abs(p);  // corners left and right, flat top and bottom
    p -= 2.0 * min(dot(k.xy, p), 0.0) * k.xy;
    p -= vec2(clamp(p.x, -k.z * apothem, k.z * apothem), apothem);
    return length(p) * sign(p.y);
}
#endif
void main() {
    vec2 p = vLocal * vSize;
    vec2 halfSize = vSize * 0.5;
    float coverage = 1.0;
    int shape = int(vShape.x + 0.5);
    if (shape == 1) {
        float r = min(vShape.y, min(halfSize.x, halfSize.y));
        vec2 q = abs(p - halfSize) - (halfSize - vec2(r));
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
        coverage = clamp(0.5 - d, 0.0, 1.0);
    } else if (shape == 2 || shape == 3) {
        float d = length(p - halfSize) - min(halfSize.x, halfSize.y);
        coverage = shape == 2 ? clamp(0.5 - d, 0.0, 1.0) : clamp(0.5 + d, 0.0, 1.0);
#if ALL_SHAPES
    } else if (shape >= 4 && shape <= 7) {
        vec2 c = p - halfSize;
        float r = min(halfSize.x, halfSize.y);
        float d = shape == 4   ? triangleDistance(c, r)
                  : shape == 5 ? diamondDistance(c, vec2(r * 0.8, r))
                  : shape == 6 ? starDistance(c, r, 0.5)
                               : hexagonDistance(c, r);
        coverage = clamp(0.5 - d, 0.0, 1.0);
#endif
    } else if (shape == 9) {
        coverage = texture(uGlyphs, vUv).r;
    }
    int method = int(vShape.z + 0.5) - 1;
    float amount = vShape.w;
    int origin = int(vFill.x + 0.5);
    bool clockwise = vFill.y > 0.5;
    if (method == 0) {
        float t = origin == 1 ? 1.0 - vLocal.x : vLocal.x;
        if (t > amount) { discard; }
    } else if (method == 1) {
        float t = origin == 1 ? 1.0 - vLocal.y : vLocal.y;
        if (t > amount) { discard; }
#if ALL_SHAPES
    } else if (method == 2) {
        // Radial 90: around a corner (0 bottom left, 1 top left, 2 top right, 3 bottom right).
        vec2 corner = vec2(origin == 2 || origin == 3 ? 1.0 : 0.0, origin == 1 || origin == 2 ? 1.0 : 0.0);
        float start = float(origin) * -0.5 * PI;
        float a = angleFrom(vLocal, corner, clockwise ? start + 0.5 * PI : start, clockwise);
        if (a > amount * 0.5 * PI) { discard; }
    } else if (method == 3) {
        // Radial 180: around the middle of an edge (0 bottom, 1 left, 2 top, 3 right).
        vec2 centres[4] = vec2[4](vec2(0.5, 0.0), vec2(0.0, 0.5), vec2(0.5, 1.0), vec2(1.0, 0.5));
        float starts[4] = float[4](PI, 0.5 * PI, 0.0, -0.5 * PI);
        float start = clockwise ? starts[origin] : starts[origin] - PI;
        float a = angleFrom(vLocal, centres[origin], start, clockwise);
        if (a > amount * PI) { discard; }
    } else if (method == 4) {
        // Radial 360: from the bottom (0), right (1), top (2) or left (3) of the centre.
        float starts[4] = float[4](-0.5 * PI, 0.0, 0.5 * PI, PI);
        float a = angleFrom(vLocal * vSize, halfSize, starts[origin], clockwise);
        if (a > amount * 2.0 * PI) { discard; }
#endif
    }
    if (coverage <= 0.0) { discard; }
    fragColor = vec4(vColor.rgb, vColor.a * coverage);
}
)";

// With a buffer bound, glVertexAttribPointer reads its pointer argument as a byte offset into that
// buffer, hence the cast.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes));
}

// The shader's shape number for glyph quads, past the sprite shapes.
constexpr float kGlyphShape = 9.0f;

// Polygon shapes (triangle to hexagon) and the radial fills take the full program.
bool NeedsAllShapes(const glm::vec4& shape) {
    // The shape vector holds the kind in x, corner radius in y, fill method plus one in z and fill
    // amount in w. Adding 0.5 before the cast rounds to the nearest whole number, as the shader
    // does. A z of 0 gives method -1, no fill; 3 gives method 2, the first radial one. These tests
    // must agree with the ALL_SHAPES branches in kFragment: a polygon sent to the small program
    // would match no branch and come out as a plain box.
    const int kind = static_cast<int>(shape.x + 0.5f);
    const int method = static_cast<int>(shape.z + 0.5f) - 1;
    return (kind >= 4 && kind <= 7) || method >= 2;
}

std::string FragmentSource(bool allShapes) {
    // The version line has to come before everything else in the shader, so the define is put
    // between it and the shared body. kFragment begins with a line break, which ends the define
    // line.
    return std::string("#version 300 es\n#define ALL_SHAPES ") + (allShapes ? "1" : "0") + kFragment;
}

// Two missing clips count as equal. The rectangles are compared exactly; a tiny difference only
// costs an extra batch.
bool SameClip(const std::optional<UIRect>& a, const std::optional<UIRect>& b) {
    if (a.has_value() != b.has_value()) {
        return false;
    }
    return !a || (a->Min == b->Min && a->Max == b->Max);
}

}  // namespace

// Builds both programs and records the vertex layout in the vertex array once, so Draw only has to
// bind it. The buffer must be bound before the glVertexAttribPointer calls, because each of them
// stores the buffer bound at that moment.
UIRenderer::UIRenderer() {
    m_Program.Build("UI", kVertex, FragmentSource(true).c_str());
    m_Simple.Build("UISimple", kVertex, FragmentSource(false).c_str());
    glGenVertexArrays(1, &m_Vao);
    glGenBuffers(1, &m_Buffer);
    glBindVertexArray(m_Vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffer);
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, Position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, Local)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, Size)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, Color)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, Shape)));
    glEnableVertexAttribArray(5);
    glVertexAttribPointer(5, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, Fill)));
    glEnableVertexAttribArray(6);
    glVertexAttribPointer(6, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, Uv)));
    glBindVertexArray(0);
}

UIRenderer::~UIRenderer() {
    glDeleteTextures(static_cast<GLsizei>(m_PageTextures.size()), m_PageTextures.data());
    glDeleteBuffers(1, &m_Buffer);
    glDeleteVertexArrays(1, &m_Vao);
}

// Appends two triangles and opens a new batch when the clip, the program or the glyph page
// changes. Only the last batch is considered, which keeps the painting order. A page of -1 means
// no texture and fits any batch: a box, a glyph on page 0 and another box share one batch, while a
// glyph on page 1 after them starts the next.
void UIRenderer::AddQuad(const UIQuad& quad, const glm::vec4& shape, const UIRect& rect, const glm::vec2& uvMin,
                         const glm::vec2& uvMax, int page) {
    Batch* batch = m_Batches.empty() ? nullptr : &m_Batches.back();
    const bool allShapes = NeedsAllShapes(shape);
    if (batch == nullptr || !SameClip(batch->Clip, quad.Clip) ||
        (page >= 0 && batch->Page >= 0 && batch->Page != page) || batch->AllShapes != allShapes) {
        m_Batches.push_back(Batch{quad.Clip, -1, m_Vertices.size(), 0, allShapes});
        batch = &m_Batches.back();
    }
    // A batch opened by untextured quads takes the page of the first glyph that joins it.
    if (page >= 0) {
        batch->Page = page;
    }
    const glm::vec2 size = rect.Size();
    const glm::vec2 fill(static_cast<float>(quad.FillOrigin), quad.FillClockwise ? 1.0f : 0.0f);
    const glm::vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // The corners run counter-clockwise from the bottom left, so these are the lower right and
    // upper left triangles of the rectangle.
    for (int index : {0, 1, 2, 0, 2, 3}) {
        const glm::vec2 local = corners[index];
        // Page rows run from the top, screen y from the bottom.
        const glm::vec2 uv(uvMin.x + (uvMax.x - uvMin.x) * local.x, uvMax.y + (uvMin.y - uvMax.y) * local.y);
        m_Vertices.push_back(Vertex{rect.Min + local * size, local, size, quad.Color, shape, fill, uv});
    }
    batch->Count += 6;
}

// Finds the size that fits, then lays the text out with the font of that size and adds one quad
// per glyph, all sharing the text's colour and clip. Without an atlas or a font the text is
// skipped and the rest of the list still draws.
void UIRenderer::AddText(const UIQuad& quad) {
    if (m_Atlas == nullptr) {
        return;
    }
    const float pixels = TextLayout::FitPixels(
        quad.Text, [this, &quad](float size) { return m_Atlas->Font(quad.Font, size); }, quad.Rect, quad.FontPixels,
        quad.MinFontPixels, quad.WrapWidth);
    // Asked for again because FitPixels returns only a size, and in some cases returns it without
    // requesting a font at all.
    IGlyphSource* font = m_Atlas->Font(quad.Font, pixels);
    if (font == nullptr) {
        return;
    }
    // Zero in z switches the fill cut off, so the quad's fill fields have no effect on glyphs.
    const glm::vec4 shape(kGlyphShape, 0.0f, 0.0f, 1.0f);
    const float page = static_cast<float>(GlyphPage::Size);
    for (const PlacedGlyph& glyph : TextLayout::Layout(quad.Text, *font, quad.Rect, quad.Alignment, quad.WrapWidth)) {
        // Atlas pixels become texture coordinates by dividing by the page size: if a page were
        // 1024 wide, pixel 256 would be at 0.25.
        const glm::vec2 uvMin = glm::vec2(glyph.AtlasMin) / page;
        const glm::vec2 uvMax = glm::vec2(glyph.AtlasMin + glyph.Size) / page;
        AddQuad(quad, shape, glyph.Rect, uvMin, uvMax, glyph.Page);
    }
}

// Keeps m_PageTextures parallel to the atlas pages: texture i holds page i, and Draw looks
// textures up by that index. Pages without a texture get one, changed pages are uploaded again in
// full, and unchanged ones cost nothing.
void UIRenderer::SyncPages() {
    if (m_Atlas == nullptr) {
        return;
    }
    if (m_AtlasGeneration != m_Atlas->Generation()) {
        // The atlas started over: every page is new.
        glDeleteTextures(static_cast<GLsizei>(m_PageTextures.size()), m_PageTextures.data());
        m_PageTextures.clear();
        m_AtlasGeneration = m_Atlas->Generation();
    }
    const auto& pages = m_Atlas->Pages();
    // Pages have one byte per pixel and their rows follow each other without padding. The GL
    // default of 4 would expect padded rows for widths that are not a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        GlyphPage& page = *pages[i];
        if (i >= m_PageTextures.size()) {
            GLuint texture = 0;
            glGenTextures(1, &texture);
            glBindTexture(GL_TEXTURE_2D, texture);
            // The default minifying filter expects mipmaps; with only level 0 uploaded the texture
            // would be incomplete and could not be sampled properly.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphPage::Size, GlyphPage::Size, 0, GL_RED, GL_UNSIGNED_BYTE,
                         page.Coverage.data());
            // Appending keeps the index equal to i, as the pages are visited in order and only the
            // ones past the end lack a texture.
            m_PageTextures.push_back(texture);
            page.Dirty = false;
        } else if (page.Dirty) {
            glBindTexture(GL_TEXTURE_2D, m_PageTextures[i]);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, GlyphPage::Size, GlyphPage::Size, GL_RED, GL_UNSIGNED_BYTE,
                            page.Coverage.data());
            page.Dirty = false;
        }
    }
}

// Returns the number of draw calls. An empty list, a renderer that is not Valid(), or quads that
// yield no vertices return 0 before any blend, depth or scissor state is changed.
int UIRenderer::Draw(const std::vector<UIQuad>& quads, const glm::ivec2& drawableSize) {
    if (quads.empty() || !Valid()) {
        return 0;
    }
    if (m_Atlas != nullptr) {
        m_Atlas->BeginFrame();
    }
    // Both lists are rebuilt for each frame; clearing them keeps their memory for reuse.
    m_Vertices.clear();
    m_Batches.clear();
    for (const UIQuad& quad : quads) {
        if (quad.Kind == UIQuadKind::Text) {
            AddText(quad);
            continue;
        }
        // Shifted by one so that 0 can mean "not filled". A FillMethod with value 2 is stored as
        // 3, and the shader subtracts one again to reach its method 2. The enum values of
        // FillMethod and SpriteShape therefore have to match the numbers used in kFragment.
        const float method = quad.Type == ImageType::Filled ? static_cast<float>(quad.FillMethod) + 1.0f : 0.0f;
        const glm::vec4 shape(static_cast<float>(quad.Shape), quad.CornerRadius, method, quad.FillAmount);
        AddQuad(quad, shape, quad.Rect, glm::vec2(0.0f), glm::vec2(0.0f), -1);
    }
    if (m_Vertices.empty()) {
        return 0;
    }
    // Has to follow the loop above, so that glyphs added to a page during layout are in the
    // textures before the first draw call.
    SyncPages();

    // List order alone decides what covers what, so the depth buffer is neither tested nor
    // written.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha gets its own factors so that an opaque target stays opaque: a half transparent quad
    // over alpha 1 gives 0.5 * 1 + 1 * 0.5 = 1, where the colour factors would give 0.25 + 0.5 =
    // 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Uniforms belong to a program, so both need them. The order matters too: m_Program comes last
    // and stays in use, which is what current assumes below.
    for (const GlProgram* program : {&m_Simple, &m_Program}) {
        program->Use();
        glUniform2f(program->Uniform("uScreen"), static_cast<float>(drawableSize.x),
                    static_cast<float>(drawableSize.y));
        glUniform1i(program->Uniform("uGlyphs"), 0);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(m_Vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffer);
    // Uploads the vertices of all batches at once; each batch then draws its own range from First.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_Vertices.size() * sizeof(Vertex)), m_Vertices.data(),
                 GL_STREAM_DRAW);
    int calls = 0;
    const GlProgram* current = &m_Program;
    for (const Batch& batch : m_Batches) {
        if (batch.Count == 0) {
            continue;
        }
        const GlProgram* wanted = batch.AllShapes ? &m_Program : &m_Simple;
        if (wanted != current) {
            wanted->Use();
            current = wanted;
        }
        if (batch.Clip) {
            glEnable(GL_SCISSOR_TEST);
            // The clip grows outward to whole pixels: 10.4 to 20.2 becomes 10 to 21, a size of 11.
            // A clip whose ends are reversed is held at size 0, since glScissor rejects negative
            // sizes. Both the scissor box and the quads count y from the bottom, so no flip is
            // needed.
            const glm::ivec2 min = glm::ivec2(glm::floor(batch.Clip->Min));
            const glm::ivec2 size = glm::max(glm::ivec2(glm::ceil(batch.Clip->Max)) - min, glm::ivec2(0));
            glScissor(min.x, min.y, size.x, size.y);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // A batch without a page leaves the previous texture bound, which does no harm because its
        // shapes never sample it.
        if (batch.Page >= 0 && static_cast<std::size_t>(batch.Page) < m_PageTextures.size()) {
            glBindTexture(GL_TEXTURE_2D, m_PageTextures[static_cast<std::size_t>(batch.Page)]);
        }
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.First), static_cast<GLsizei>(batch.Count));
        ++calls;
    }
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    // Depth writes must be on again, because clearing the depth buffer obeys this mask too. Depth
    // testing and face culling stay disabled after the call, so a pass that needs them has to
    // enable them itself.
    glDepthMask(GL_TRUE);
    return calls;
}

}  // namespace platform
