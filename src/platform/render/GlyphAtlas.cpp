/*
 * Renders glyphs on demand and packs their coverage into shared pages. Font finds or opens a
 * FontSet, a chain of open font files for one name, language and size; its Glyph looks in a cache
 * and on a miss renders, crops and copies the glyph to a spot found by Place. Glyph records hold
 * page indices, so the cached records and the pages must be dropped together, which Clear does.
 * BeginFrame is the one place that triggers this, so it belongs before the layout of a frame.
 */
#include "platform/render/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "platform/base/Format.h"
#include "platform/base/Log.h"

namespace platform {

namespace {

// Space around each glyph on a page so bilinear sampling never reads a neighbour. [Units: pixels]
constexpr int kPadding = 1;

// Returns an open font that the caller must close, or null if the file does not open. When no face
// carries the wanted family name, the first face is used.
TTF_Font* OpenFace(const FontSource& source, int pixelSize) {
    TTF_Font* font = TTF_OpenFontIndex(source.Path.c_str(), pixelSize, 0);
    if (font == nullptr) {
        return nullptr;
    }
    // A collection holds several families (Noto CJK: JP, KR, SC, ...): take the one the recipe names.
    const long faces = TTF_FontFaces(font);
    // Face 0 stays open as the fallback while the others are tried. If face 2 matches, face 1 has
    // been closed already and face 0 is closed just before returning.
    for (long index = 0; index < faces && !source.Family.empty(); ++index) {
        TTF_Font* face = index == 0 ? font : TTF_OpenFontIndex(source.Path.c_str(), pixelSize, index);
        if (face == nullptr) {
            continue;
        }
        const char* family = TTF_FontFaceFamilyName(face);
        if (family != nullptr && source.Family == family) {
            if (face != font) {
                TTF_CloseFont(font);
            }
            return face;
        }
        if (face != font) {
            TTF_CloseFont(face);
        }
    }
    return font;
}

}  // namespace

// One font at one size, as a chain of open files it owns and closes. The chain must not be empty:
// the first file supplies the line metrics and the box for characters that no file has.
class GlyphAtlas::FontSet final : public IGlyphSource {
public:
    FontSet(GlyphAtlas& atlas, std::vector<TTF_Font*> fonts) : m_Atlas(atlas), m_Fonts(std::move(fonts)) {
        TTF_Font* primary = m_Fonts.front();
        m_Metrics.Ascent = static_cast<float>(TTF_FontAscent(primary));
        // SDL_ttf gives the descent as a negative number below the baseline; it is stored
        // positive, so -5 becomes 5.
        m_Metrics.Descent = static_cast<float>(-TTF_FontDescent(primary));
        m_Metrics.LineSkip = static_cast<float>(TTF_FontLineSkip(primary));
    }
    ~FontSet() override {
        for (TTF_Font* font : m_Fonts) {
            TTF_CloseFont(font);
        }
    }
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    const FontMetrics& Metrics() const override { return m_Metrics; }

    // A failed or blank rendering is cached too, so it is not repeated on each request. The
    // reference survives later insertions, as unordered_map keeps its elements in place, but not
    // DropGlyphs.
    const GlyphInfo& Glyph(char32_t codepoint) override {
        auto it = m_Glyphs.find(codepoint);
        if (it == m_Glyphs.end()) {
            it = m_Glyphs.emplace(codepoint, Render(codepoint)).first;
        }
        return it->second;
    }

    float Kerning(char32_t left, char32_t right) override {
        TTF_Font* a = FontFor(left);
        // Kerning is only defined within one font file, so a pair drawn from two files gets none.
        if (a != FontFor(right)) {
            return 0.0f;
        }
        return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(a, left, right));
    }

    void DropGlyphs() { m_Glyphs.clear(); }

private:
    TTF_Font* FontFor(char32_t codepoint) const {
        for (TTF_Font* font : m_Fonts) {
            if (TTF_GlyphIsProvided32(font, codepoint) != 0) {
                return font;
            }
        }
        return m_Fonts.front();  // its "missing glyph" box
    }

    GlyphInfo Render(char32_t codepoint) {
        GlyphInfo glyph;
        TTF_Font* font = FontFor(codepoint);
        int minX = 0;
        int maxX = 0;
        int minY = 0;
        int maxY = 0;
        int advance = 0;
        if (TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &advance) == 0) {
            glyph.Advance = static_cast<float>(advance);
        }
        // Blanks carry just their advance and take no room on a page.
        if (codepoint == U' ' || codepoint == U'\t' || codepoint == 0x3000) {
            return glyph;
        }
        const SDL_Color white{255, 255, 255, 255};
        SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, codepoint, white);
        if (rendered == nullptr) {
            return glyph;
        }
        // This format fixes the byte order as R, G, B, A on every platform, so the coverage is the
        // fourth byte of a pixel. Rows must be stepped by pitch, which may be larger than four
        // times the width.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(rendered);
        if (rgba == nullptr) {
            return glyph;
        }
        SDL_LockSurface(rgba);
        const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
        auto alpha = [&](int x, int y) { return pixels[y * rgba->pitch + x * 4 + 3]; };
        // Crop to the inked pixels; the surface is a whole line high with the baseline at the font's ascent.
        int left = rgba->w;
        int right = -1;
        int top = rgba->h;
        int bottom = -1;
        for (int y = 0; y < rgba->h; ++y) {
            for (int x = 0; x < rgba->w; ++x) {
                if (alpha(x, y) != 0) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        if (right >= left && bottom >= top) {
            const glm::ivec2 size(right - left + 1, bottom - top + 1);
            int page = -1;
            glm::ivec2 at(0);
            // When Place refuses the size, the glyph keeps its advance but gets no page.
            if (m_Atlas.Place(size, page, at)) {
                GlyphPage& target = *m_Atlas.m_Pages[static_cast<std::size_t>(page)];
                for (int y = 0; y < size.y; ++y) {
                    for (int x = 0; x < size.x; ++x) {
                        target.Coverage[static_cast<std::size_t>(at.y + y) * GlyphPage::Size +
                                        static_cast<std::size_t>(at.x + x)] = alpha(left + x, top + y);
                    }
                }
                target.Dirty = true;
                glyph.Page = page;
                glyph.AtlasMin = at;
                glyph.Size = size;
                // The vertical bearing is the height of the top ink row above the baseline: with
                // an ascent of 20 and ink starting at row 6, it is 14. The ascent is that of the
                // file the glyph came from, not of the primary one.
                glyph.Bearing = glm::ivec2(left, TTF_FontAscent(font) - top);
                ++m_Atlas.m_GlyphCount;
            }
        }
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
        return glyph;
    }

    GlyphAtlas& m_Atlas;
    std::vector<TTF_Font*> m_Fonts;
    FontMetrics m_Metrics;
    std::unordered_map<char32_t, GlyphInfo> m_Glyphs;
};

GlyphAtlas::GlyphAtlas(FontRecipes recipes) : m_Recipes(std::move(recipes)) {
    m_TtfReady = TTF_Init() == 0;
    if (!m_TtfReady) {
        Log::Error("SDL_ttf cannot start: {0}; texts are not drawn.", std::string(TTF_GetError()));
    }
}

GlyphAtlas::~GlyphAtlas() {
    // The font sets close their files here, which has to happen before TTF_Quit shuts the library
    // down.
    m_Fonts.clear();
    if (m_TtfReady) {
        TTF_Quit();
    }
}

// The atlas owns the returned source and keeps it until its own destruction, even across Clear.
// Sizes are rounded before the lookup, so 23.6 and 24.2 share one set of size 24.
IGlyphSource* GlyphAtlas::Font(std::string_view fontName, float pixelSize) {
    if (!m_TtfReady || !std::isfinite(pixelSize)) {
        return nullptr;
    }
    const int size = std::clamp(static_cast<int>(std::lround(pixelSize)), MinPixelSize, MaxPixelSize);
    const std::string key = Format("{0}|{1}|{2}", fontName, m_Language, size);
    if (auto it = m_Fonts.find(key); it != m_Fonts.end()) {
        return it->second.get();
    }
    // The failure is remembered per name, language and size, so later requests return early
    // without opening files or logging.
    if (m_Failed.count(key) != 0) {
        return nullptr;
    }
    std::vector<TTF_Font*> fonts;
    for (const FontSource& source : m_Recipes.Resolve(fontName, m_Language)) {
        if (TTF_Font* font = OpenFace(source, size)) {
            TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
            fonts.push_back(font);
        }
    }
    if (fonts.empty()) {
        Log::Error("No font file for '{0}' ({1}) can be opened; its texts are not drawn.", fontName, m_Language);
        m_Failed.insert(key);
        return nullptr;
    }
    auto set = std::make_unique<FontSet>(*this, std::move(fonts));
    IGlyphSource* out = set.get();
    m_Fonts.emplace(key, std::move(set));
    return out;
}

// Fills the last page from left to right in shelves as tall as their tallest glyph. On a fresh
// page a 10 by 12 glyph takes a 12 by 14 cell and lands at (1, 1); the next one lands at (13, 1),
// and the following shelf starts at row 14 if nothing taller joined.
bool GlyphAtlas::Place(const glm::ivec2& size, int& page, glm::ivec2& at) {
    const glm::ivec2 padded = size + glm::ivec2(2 * kPadding);
    if (padded.x > GlyphPage::Size || padded.y > GlyphPage::Size) {
        return false;
    }
    if (m_Pages.empty()) {
        m_Pages.push_back(std::make_unique<GlyphPage>());
    }
    GlyphPage* current = m_Pages.back().get();
    if (current->CursorX + padded.x > GlyphPage::Size) {
        // Next shelf.
        current->ShelfY += current->ShelfHeight;
        current->ShelfHeight = 0;
        current->CursorX = 0;
    }
    // Only the newest page is ever filled, so space left at the bottom of an older one stays
    // unused until Clear.
    if (current->ShelfY + padded.y > GlyphPage::Size) {
        m_Pages.push_back(std::make_unique<GlyphPage>());
        current = m_Pages.back().get();
    }
    page = static_cast<int>(m_Pages.size()) - 1;
    at = glm::ivec2(current->CursorX + kPadding, current->ShelfY + kPadding);
    current->CursorX += padded.x;
    current->ShelfHeight = std::max(current->ShelfHeight, padded.y);
    return true;
}

void GlyphAtlas::BeginFrame() {
    // Pages are not discarded halfway through a frame, since glyphs already laid out refer to
    // them; the count may therefore exceed MaxPages until the next call.
    if (m_Pages.size() > MaxPages) {
        Clear();
    }
}

void GlyphAtlas::Clear() {
    // The open fonts are kept, so glyphs are rendered again on request without reopening files.
    for (auto& [key, font] : m_Fonts) {
        font->DropGlyphs();
    }
    m_Pages.clear();
    m_GlyphCount = 0;
    ++m_Generation;
}

}  // namespace platform
