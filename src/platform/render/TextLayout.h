#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

namespace platform {

// One glyph's place in the atlas and how it sits on the baseline. [Units: pixels]
struct GlyphInfo {
    int Page = -1;  // -1: nothing to draw (a space, or a glyph no font has)
    glm::ivec2 AtlasMin{0};
    glm::ivec2 Size{0};
    // From the pen on the baseline to the bitmap's left edge and up to its top row.
    glm::ivec2 Bearing{0};
    float Advance = 0.0f;
};

struct FontMetrics {
    float Ascent = 0.0f;   // above the baseline
    float Descent = 0.0f;  // below it, as a positive height
    float LineSkip = 0.0f;
};

// Where layout gets a font's glyphs from; the glyph atlas in a renderer, a table in tests.
class IGlyphSource {
public:
    virtual ~IGlyphSource() = default;
    virtual const FontMetrics& Metrics() const = 0;
    virtual const GlyphInfo& Glyph(char32_t codepoint) = 0;
    virtual float Kerning(char32_t left, char32_t right) = 0;
};

struct PlacedGlyph {
    UIRect Rect;
    int Page = -1;
    glm::ivec2 AtlasMin{0};
    glm::ivec2 Size{0};
};

// Lays a UTF-8 string out in a rectangle: lines break at '\n' (and, with a wrap width, before a word or any
// Chinese character that would pass it), each line aligned on its own, the block aligned as a whole. Text that
// does not fit overflows the rectangle; clipping is the mask's business. Pens land on whole pixels.
class TextLayout {
public:
    static std::vector<PlacedGlyph> Layout(std::string_view utf8, IGlyphSource& glyphs, const UIRect& rect,
                                           TextAnchor alignment, float wrapWidth = 0.0f);
    // Width of the widest line and height of the block. [Units: pixels]
    static glm::vec2 Measure(std::string_view utf8, IGlyphSource& glyphs, float wrapWidth = 0.0f);
    // The largest size from minPixels up to pixels at which the text fits the rectangle's width (and, for more than
    // one line, its height); minPixels when even that does not fit, pixels when no font can be had.
    static float FitPixels(std::string_view utf8, const std::function<IGlyphSource*(float)>& fontAt, const UIRect& rect,
                           float pixels, float minPixels, float wrapWidth = 0.0f);

private:
    struct Line {
        std::vector<char32_t> Codepoints;
        float Width = 0.0f;
    };
    static std::vector<Line> BreakLines(std::string_view utf8, IGlyphSource& glyphs, float wrapWidth);
};

}  // namespace platform
