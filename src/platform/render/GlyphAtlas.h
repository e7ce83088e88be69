#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/FontRecipes.h"
#include "platform/render/TextLayout.h"

typedef struct _TTF_Font TTF_Font;

namespace platform {

// Coverage bitmaps of rendered glyphs, packed in rows ("shelves") on square pages. The renderer uploads a page
// again when it is marked dirty.
struct GlyphPage {
    static constexpr int Size = 1024;  // [Units: pixels]
    std::vector<std::uint8_t> Coverage = std::vector<std::uint8_t>(static_cast<std::size_t>(Size) * Size, 0);
    bool Dirty = true;
    int ShelfY = 0;       // top of the current shelf
    int ShelfHeight = 0;  // its height so far
    int CursorX = 0;      // next free column on it
};

// Glyphs rendered through SDL2_ttf from the font recipes, cached per font, language and pixel size and packed into
// shared pages. Each font is a chain of files: a glyph comes from the first file that has it. Needs no GL context.
class GlyphAtlas {
public:
    // Pixel sizes are clamped to this range so one glyph always fits a page. [Units: pixels]
    static constexpr int MinPixelSize = 4;
    static constexpr int MaxPixelSize = 256;
    // Past this many pages the atlas starts over at the next frame: texts that churn through sizes and
    // characters must not grow memory without bound.
    static constexpr std::size_t MaxPages = 8;

    explicit GlyphAtlas(FontRecipes recipes);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // Language name as the recipes know it ("English", "ChineseSimplified"). A change drops nothing: fonts are
    // cached per language.
    void SetLanguage(std::string language) { m_Language = std::move(language); }
    const std::string& Language() const { return m_Language; }

    // The glyphs of a font at a pixel size; nullptr when no font file could be opened (logged once).
    IGlyphSource* Font(std::string_view fontName, float pixelSize);

    // Call before laying out a frame: starts over when the pages passed MaxPages.
    void BeginFrame();
    const std::vector<std::unique_ptr<GlyphPage>>& Pages() const { return m_Pages; }
    // Times the atlas started over; the renderer drops its textures when this changes.
    int Generation() const { return m_Generation; }
    int GlyphCount() const { return m_GlyphCount; }

private:
    class FontSet;

    bool Place(const glm::ivec2& size, int& page, glm::ivec2& at);
    void Clear();

    FontRecipes m_Recipes;
    std::string m_Language = "English";
    std::map<std::string, std::unique_ptr<FontSet>, std::less<>> m_Fonts;
    std::set<std::string, std::less<>> m_Failed;  // fonts that could not be opened, so each is logged once
    std::vector<std::unique_ptr<GlyphPage>> m_Pages;
    bool m_TtfReady = false;
    int m_Generation = 0;
    int m_GlyphCount = 0;
};

}  // namespace platform
