/*
 * Turns a UTF-8 string into positioned glyph rectangles inside a UI rectangle, measures such text
 * and finds a font size that fits. Layout, Measure and FitPixels all rest on BreakLines, which
 * decodes the text, splits it into lines and stores each line's width. Advances, kerning and
 * bitmap sizes come from the caller's IGlyphSource, and nothing is kept between calls. Coordinates
 * have y pointing up, so later lines have lower baselines. A wrap width of zero or less turns
 * wrapping off.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Utf8.h"

namespace platform {

namespace {

bool BreaksAnywhere(char32_t c) {
    // CJK ideographs, kana, Hangul and full-width forms need no spaces between words.
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

// Kerning counts only between glyphs inside the range, so a line's first glyph is not kerned
// against the one before the break. An empty range gives 0.
float WidthOf(const std::vector<char32_t>& text, std::size_t from, std::size_t to, IGlyphSource& glyphs) {
    float width = 0.0f;
    for (std::size_t i = from; i < to; ++i) {
        if (i > from) {
            width += glyphs.Kerning(text[i - 1], text[i]);
        }
        width += glyphs.Glyph(text[i]).Advance;
    }
    return width;
}

// Relies on TextAnchor being numbered row by row, three to a row: value 5 gives 5 % 3 = 2 here and
// 5 / 3 = 1 in VerticalOf, which is middle right.
int HorizontalOf(TextAnchor anchor) {
    return static_cast<int>(anchor) % 3;  // 0 left, 1 centre, 2 right
}

int VerticalOf(TextAnchor anchor) {
    return static_cast<int>(anchor) / 3;  // 0 upper, 1 middle, 2 lower
}

}  // namespace

// Collects code points up to each line end and lets flushParagraph cut them into lines. Empty text
// still flushes one empty paragraph, so the result has at least one line; the callers'
// lines.size() - 1 depends on that.
std::vector<TextLayout::Line> TextLayout::BreakLines(std::string_view utf8, IGlyphSource& glyphs, float wrapWidth) {
    std::vector<Line> lines;
    std::vector<char32_t> paragraph;
    const std::vector<char32_t> text = Utf8::Decode(utf8);
    auto flushParagraph = [&] {
        std::size_t start = 0;
        while (true) {
            if (start > 0 && start >= paragraph.size()) {
                break;  // the last wrapped piece ended the paragraph
            }
            if (wrapWidth <= 0.0f || WidthOf(paragraph, start, paragraph.size(), glyphs) <= wrapWidth) {
                Line line;
                line.Codepoints.assign(paragraph.begin() + static_cast<std::ptrdiff_t>(start), paragraph.end());
                lines.push_back(std::move(line));
                break;
            }
            // The longest head that fits and ends at a break opportunity; at least one character per line.
            std::size_t breakAt = start;
            std::size_t resume = start;
            std::size_t fits = start + 1;  // a word wider than the line is cut after its last glyph that fits
            float width = 0.0f;
            // With 10-pixel glyphs, no kerning and a wrap width of 35, "ab cde" notes the space at
            // index 2, passes 35 at 'c' and yields "ab" and "cde"; "abcdef" offers no break and is
            // cut at fits = 3.
            for (std::size_t i = start; i < paragraph.size(); ++i) {
                width += (i > start ? glyphs.Kerning(paragraph[i - 1], paragraph[i]) : 0.0f) +
                         glyphs.Glyph(paragraph[i]).Advance;
                // A space counts as a break even when it passes the wrap width itself, because it
                // is left out of the line and skipped by resume.
                if (paragraph[i] == U' ') {
                    breakAt = i;
                    resume = i + 1;
                } else if (width <= wrapWidth && (BreaksAnywhere(paragraph[i]) ||
                                                  (i + 1 < paragraph.size() && BreaksAnywhere(paragraph[i + 1])))) {
                    // Here the glyph stays on the line, so the break is taken only while the width
                    // still fits.
                    breakAt = i + 1;
                    resume = i + 1;
                }
                if (width > wrapWidth) {
                    break;
                }
                fits = i + 1;
            }
            // No usable break was found. fits is at least start + 1, so each pass moves start
            // forward and the loop ends even when one glyph is wider than the wrap width.
            if (breakAt == start) {
                breakAt = fits;
                resume = breakAt;
            }
            Line line;
            line.Codepoints.assign(paragraph.begin() + static_cast<std::ptrdiff_t>(start),
                                   paragraph.begin() + static_cast<std::ptrdiff_t>(breakAt));
            lines.push_back(std::move(line));
            start = resume;
        }
        paragraph.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Skips the first half of "\r\n" so that the pair ends one line, not two.
        if (text[i] == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') {
            continue;
        }
        if (text[i] == U'\n' || text[i] == U'\r') {
            flushParagraph();
        } else {
            paragraph.push_back(text[i]);
        }
    }
    // The last paragraph has no line end to flush it. Text that ends in '\n' gets an empty last
    // line this way.
    flushParagraph();
    // Measured after cutting, so the space dropped at a wrap does not shift a centred or
    // right-aligned line.
    for (Line& line : lines) {
        line.Width = WidthOf(line.Codepoints, 0, line.Codepoints.size(), glyphs);
    }
    return lines;
}

glm::vec2 TextLayout::Measure(std::string_view utf8, IGlyphSource& glyphs, float wrapWidth) {
    const std::vector<Line> lines = BreakLines(utf8, glyphs, wrapWidth);
    float width = 0.0f;
    for (const Line& line : lines) {
        width = std::max(width, line.Width);
    }
    const FontMetrics& metrics = glyphs.Metrics();
    // There is one skip fewer than there are lines: with a skip of 20, ascent 15 and descent 5,
    // three lines are 2 * 20 + 15 + 5 = 60 high.
    const float height = static_cast<float>(lines.size() - 1) * metrics.LineSkip + metrics.Ascent + metrics.Descent;
    return {width, height};
}

// Shrinks the size by the ratio of room to used space and measures again, up to four times. A size
// of 30 that needs 260 pixels in a width of 200 becomes floor(30 * 200 / 260) = 23. minPixels is
// returned without being measured.
float TextLayout::FitPixels(std::string_view utf8, const std::function<IGlyphSource*(float)>& fontAt,
                            const UIRect& rect, float pixels, float minPixels, float wrapWidth) {
    if (minPixels <= 0.0f || minPixels >= pixels || utf8.empty()) {
        return pixels;
    }
    const glm::vec2 room = rect.Size();
    float size = pixels;
    // Hinting keeps widths from scaling exactly with the size: a few tries settle it.
    for (int attempt = 0; attempt < 4; ++attempt) {
        IGlyphSource* font = fontAt(size);
        if (font == nullptr) {
            return pixels;
        }
        const glm::vec2 used = Measure(utf8, *font, wrapWidth);
        const bool severalLines = BreakLines(utf8, *font, wrapWidth).size() > 1;
        float share = used.x > room.x ? room.x / used.x : 1.0f;
        // A single line is fitted to the width alone; its height may pass the rectangle.
        if (severalLines && used.y > room.y) {
            share = std::min(share, room.y / used.y);
        }
        if (share >= 1.0f) {
            return size;
        }
        const float next = std::max(minPixels, std::floor(size * share));
        if (next >= size) {
            return size;
        }
        size = next;
        if (size <= minPixels) {
            return minPixels;
        }
    }
    return size;
}

std::vector<PlacedGlyph> TextLayout::Layout(std::string_view utf8, IGlyphSource& glyphs, const UIRect& rect,
                                            TextAnchor alignment, float wrapWidth) {
    std::vector<PlacedGlyph> placed;
    if (utf8.empty()) {
        return placed;
    }
    const std::vector<Line> lines = BreakLines(utf8, glyphs, wrapWidth);
    const FontMetrics& metrics = glyphs.Metrics();
    const float blockHeight =
        static_cast<float>(lines.size() - 1) * metrics.LineSkip + metrics.Ascent + metrics.Descent;
    float top = rect.Max.y;
    switch (VerticalOf(alignment)) {
        case 1:
            // With y from 0 to 100 and a block 40 high, top is 50 + 20 = 70; an ascent of 15 then
            // puts the first baseline at 55.
            top = rect.Center().y + blockHeight * 0.5f;
            break;
        case 2:
            top = rect.Min.y + blockHeight;
            break;
        default:
            break;
    }
    float baseline = std::round(top - metrics.Ascent);
    for (const Line& line : lines) {
        float pen = rect.Min.x;
        switch (HorizontalOf(alignment)) {
            case 1:
                pen = rect.Center().x - line.Width * 0.5f;
                break;
            case 2:
                pen = rect.Max.x - line.Width;
                break;
            default:
                break;
        }
        pen = std::round(pen);
        for (std::size_t i = 0; i < line.Codepoints.size(); ++i) {
            if (i > 0) {
                pen += glyphs.Kerning(line.Codepoints[i - 1], line.Codepoints[i]);
            }
            const GlyphInfo& glyph = glyphs.Glyph(line.Codepoints[i]);
            // Blank glyphs produce no rectangle, but their advance below still moves the pen.
            if (glyph.Page >= 0 && glyph.Size.x > 0 && glyph.Size.y > 0) {
                PlacedGlyph out;
                // Only the drawn position is rounded; pen keeps its fraction so that errors do not
                // add up. Advances of 7.4 from 0 draw at 0, 7 and 15, where rounding each advance
                // would give 14.
                const float left = std::round(pen) + static_cast<float>(glyph.Bearing.x);
                const float glyphTop = baseline + static_cast<float>(glyph.Bearing.y);
                out.Rect.Min = glm::vec2(left, glyphTop - static_cast<float>(glyph.Size.y));
                out.Rect.Max = glm::vec2(left + static_cast<float>(glyph.Size.x), glyphTop);
                out.Page = glyph.Page;
                out.AtlasMin = glyph.AtlasMin;
                out.Size = glyph.Size;
                placed.push_back(out);
            }
            pen += glyph.Advance;
        }
        baseline -= metrics.LineSkip;
    }
    return placed;
}

}  // namespace platform
