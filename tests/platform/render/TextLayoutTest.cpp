#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "platform/render/FontRecipes.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/TextLayout.h"
#include "platform/render/Utf8.h"

using namespace platform;

namespace {

// Every glyph 10 wide with a 8x10 bitmap sitting on the baseline; spaces have no bitmap. Ascent 12, descent 4.
class FixedGlyphs : public IGlyphSource {
public:
    const FontMetrics& Metrics() const override { return m_Metrics; }
    const GlyphInfo& Glyph(char32_t codepoint) override {
        // operator[] creates the entry on first use. std::map does not move its nodes, so a
        // returned reference stays valid while other glyphs are added.
        GlyphInfo& glyph = m_Glyphs[codepoint];
        glyph.Advance = 10.0f;
        if (codepoint != U' ') {
            glyph.Page = 0;
            glyph.Size = {8, 10};
            // Bearing.y equals the bitmap height, so the lower edge of the bitmap is the baseline.
            // Bearing.x puts the left edge one pixel right of the pen, the extra 1 in the expected
            // x values below.
            glyph.Bearing = {1, 10};
        }
        return glyph;
    }
    float Kerning(char32_t, char32_t) override { return 0.0f; }

private:
    // The third value is the line skip. It is larger than 12 + 4, so n lines measure (n - 1) * 20
    // + 16 high: the last line adds its own height, not a full skip.
    FontMetrics m_Metrics{12.0f, 4.0f, 20.0f};
    std::map<char32_t, GlyphInfo> m_Glyphs;
};

TEST(Utf8Test, DecodesValidTextAndReplacesEachBrokenSequence) {
    struct Case {
        std::string Bytes;
        std::u32string Expected;
    };
    // One U+FFFD stands for a whole broken sequence, not for each of its bytes. C0 AF would decode
    // to 0x2F, and F4 90 80 80 to 0x110000, one past the last code point. The literal with E9 and
    // A is split in two because A is a hex digit and would otherwise join the escape.
    const Case cases[] = {
        {"Ab", U"Ab"},
        {"\xE9\x87\x91\xE5\xB8\x81", U"金币"},
        {"\xF0\x9F\x8E\xAE", U"\U0001F3AE"},
        {"a\xFFz", U"a\uFFFDz"},  // a byte no sequence starts with
        {"\xE9\x87", U"\uFFFD"},  // cut at the end
        {"\xE9"
         "A",
         U"\uFFFDA"},                     // cut by a plain character, which survives
        {"\xC0\xAF", U"\uFFFD"},          // overlong '/'
        {"\xED\xA0\x80", U"\uFFFD"},      // a UTF-16 surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD"},  // past U+10FFFF
    };
    for (const Case& c : cases) {
        const std::vector<char32_t> decoded = Utf8::Decode(c.Bytes);
        EXPECT_EQ(std::u32string(decoded.begin(), decoded.end()), c.Expected) << c.Bytes;
    }
}

TEST(TextLayoutTest, AlignmentPlacesTheBlockInTheRectangle) {
    FixedGlyphs glyphs;
    // With y upwards, MiddleCenter starts the block at 200 - 20 / 2 = 190 and the first bitmap at
    // 191; the block's top is 150 + 8 = 158, so the baseline is 158 - 12 = 146. LowerRight gives
    // 300 - 20 + 1 = 281, with the baseline one descent above the bottom at 104.
    const UIRect rect{{100, 100}, {300, 200}};
    struct Case {
        TextAnchor Anchor;
        float Left;      // of the first glyph's bitmap
        float Baseline;  // of the first line
    };
    // "ab" is 20 wide; one line is 16 high (ascent 12 + descent 4).
    const Case cases[] = {
        {TextAnchor::UpperLeft, 101, 188},
        {TextAnchor::MiddleCenter, 191, 146},
        {TextAnchor::LowerRight, 281, 104},
    };
    for (const Case& c : cases) {
        const std::vector<PlacedGlyph> placed = TextLayout::Layout("ab", glyphs, rect, c.Anchor);
        ASSERT_EQ(placed.size(), 2u);
        EXPECT_FLOAT_EQ(placed[0].Rect.Min.x, c.Left) << static_cast<int>(c.Anchor);
        EXPECT_FLOAT_EQ(placed[0].Rect.Min.y, c.Baseline) << static_cast<int>(c.Anchor);
        EXPECT_FLOAT_EQ(placed[1].Rect.Min.x, c.Left + 10);
    }
}

TEST(TextLayoutTest, NewlinesStartLinesThatAlignOnTheirOwn) {
    FixedGlyphs glyphs;
    const UIRect rect{{0, 0}, {100, 100}};
    // The carriage return places no glyph, so placed[4] is the "e". The left edges are (100 - 40)
    // / 2 + 1 = 31 and (100 - 20) / 2 + 1 = 41.
    const std::vector<PlacedGlyph> placed = TextLayout::Layout("abcd\r\nef", glyphs, rect, TextAnchor::UpperCenter);
    ASSERT_EQ(placed.size(), 6u);
    EXPECT_FLOAT_EQ(placed[0].Rect.Min.x, 31);                         // 40 wide line centred
    EXPECT_FLOAT_EQ(placed[4].Rect.Min.x, 41);                         // 20 wide line centred
    EXPECT_FLOAT_EQ(placed[0].Rect.Min.y - placed[4].Rect.Min.y, 20);  // one line skip down
}

TEST(TextLayoutTest, WrappingBreaksAtSpacesAndBetweenChineseCharacters) {
    // "ab cd" would need 50 pixels, so the first text breaks at both spaces. The space at a break
    // does not count towards the width, which leaves 20.
    FixedGlyphs glyphs;
    // 45 pixels hold four glyphs.
    EXPECT_EQ(TextLayout::Measure("ab cd ef", glyphs, 45.0f), glm::vec2(20, 2 * 20 + 16));
    EXPECT_EQ(TextLayout::Measure("ab cdef", glyphs, 45.0f).y, 20 + 16);
    // Six characters without a space split into 4 + 2; the width is that of the longest line.
    EXPECT_EQ(TextLayout::Measure("金币金币金币", glyphs, 45.0f), glm::vec2(40, 20 + 16));
    // A word longer than the line is cut rather than looping or dropped.
    const std::vector<PlacedGlyph> placed =
        TextLayout::Layout("abcdefghij", glyphs, UIRect{{0, 0}, {45, 100}}, TextAnchor::UpperLeft, 45.0f);
    EXPECT_EQ(placed.size(), 10u);
    EXPECT_EQ(TextLayout::Measure("abcdefghij", glyphs, 45.0f).y, 2 * 20 + 16);
    EXPECT_EQ(TextLayout::Measure("ab", glyphs, 5.0f).y, 20 + 16);  // narrower than one glyph: one per line
}

TEST(FontRecipesTest, ChineseTakesItsOwnFaceFirstAndEveryChainEndsInInstalledFonts) {
    FontRecipes recipes;
    // The "file" entries point nowhere, so Resolve has to reach installed fonts through family and
    // style.
    ASSERT_TRUE(recipes.LoadFromText(R"({"Game": {
        "default": {"family": "DejaVu Sans", "style": "Bold", "file": "/nonexistent/Game.ttf"},
        "ChineseSimplified": {"family": "WenQuanYi Zen Hei", "file": "/nonexistent/Cjk.ttc"},
        "fallback": ["No Such Family", "WenQuanYi Zen Hei"]}})"));
    const std::vector<FontSource> english = recipes.Resolve("Game", "English");
    const std::vector<FontSource> chinese = recipes.Resolve("Game", "ChineseSimplified");
    ASSERT_FALSE(english.empty()) << "fonts-dejavu-core is installed by scripts/bootstrap.sh";
    EXPECT_EQ(english.front().Family, "DejaVu Sans");
    EXPECT_EQ(english.front().Path, "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    ASSERT_FALSE(chinese.empty());
    const bool cjkInstalled = !FontRecipes::KnownPaths("WenQuanYi Zen Hei", "Regular").empty() &&
                              std::ifstream("/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc").good();
    if (cjkInstalled) {
        EXPECT_EQ(chinese.front().Family, "WenQuanYi Zen Hei");
        bool englishFallsBackToCjk = false;
        for (const FontSource& source : english) {
            englishFallsBackToCjk = englishFallsBackToCjk || source.Family == "WenQuanYi Zen Hei";
        }
        EXPECT_TRUE(englishFallsBackToCjk);
    }
    // Unknown names take the first recipe; broken recipe text changes nothing.
    EXPECT_EQ(recipes.Resolve("Missing", "English"), english);
    // This is valid JSON, but an array instead of an object, so it is refused and the recipes
    // loaded before stay in force.
    EXPECT_FALSE(recipes.LoadFromText("[1, 2]"));
    EXPECT_EQ(recipes.Resolve("Game", "English"), english);
}

TEST(GlyphAtlasTest, RendersGlyphsOncePerFontAndSizeAndTakesMissingOnesFromTheFallback) {
    GlyphAtlas atlas(FontRecipes(ARENA_SOURCE_DIR "/assets"));
    IGlyphSource* font = atlas.Font("TitanOne-Regular SDF", 32.0f);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(atlas.Font("TitanOne-Regular SDF", 32.2f), font);  // same whole pixel size
    EXPECT_NE(atlas.Font("TitanOne-Regular SDF", 20.0f), font);
    const GlyphInfo a = font->Glyph(U'A');
    EXPECT_EQ(a.Page, 0);
    EXPECT_GT(a.Size.x, 10);
    EXPECT_GT(a.Size.y, 15);
    EXPECT_NEAR(a.Bearing.y, a.Size.y, 1);  // a capital stands on the baseline
    EXPECT_GT(a.Advance, 15.0f);
    const int rendered = atlas.GlyphCount();
    font->Glyph(U'A');
    EXPECT_EQ(atlas.GlyphCount(), rendered);
    EXPECT_EQ(font->Glyph(U' ').Page, -1);
    EXPECT_GT(font->Glyph(U' ').Advance, 0.0f);
    // Ink lands on the page where the glyph says.
    const GlyphPage& page = *atlas.Pages()[0];
    int inked = 0;
    // Coverage is stored row by row with GlyphPage::Size entries to a row. Each comparison adds 0
    // or 1, and more than a fifth of the glyph's box must be above 128.
    for (int y = 0; y < a.Size.y; ++y) {
        for (int x = 0; x < a.Size.x; ++x) {
            inked += page.Coverage[static_cast<std::size_t>(a.AtlasMin.y + y) * GlyphPage::Size +
                                   static_cast<std::size_t>(a.AtlasMin.x + x)] > 128;
        }
    }
    EXPECT_GT(inked, a.Size.x * a.Size.y / 5);
    if (std::ifstream("/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc").good()) {
        const GlyphInfo coin = font->Glyph(U'金');
        EXPECT_GE(coin.Page, 0);
        EXPECT_GT(coin.Size.x, 15);  // a real character, not the missing-glyph box
    }
}

TEST(GlyphAtlasTest, ManyGlyphsSpillOntoNewPagesAndTheAtlasStartsOverPastItsBudget) {
    GlyphAtlas atlas(FontRecipes(ARENA_SOURCE_DIR "/assets"));
    IGlyphSource* font = atlas.Font("", 200.0f);
    ASSERT_NE(font, nullptr);
    // Ends when the page budget is passed, or else after the 94 characters from "!" to "~".
    for (char32_t c = U'!'; c <= U'~' && atlas.Pages().size() <= GlyphAtlas::MaxPages; ++c) {
        font->Glyph(c);
    }
    ASSERT_GT(atlas.Pages().size(), 1u);
    // Huge sizes are clamped so every glyph fits a page.
    IGlyphSource* huge = atlas.Font("", 5000.0f);
    ASSERT_NE(huge, nullptr);
    EXPECT_LE(huge->Glyph(U'W').Size.x, GlyphPage::Size);
    EXPECT_GE(huge->Glyph(U'W').Page, 0);
    // Glyph may take the atlas past MaxPages; the pages are dropped in BeginFrame, which also
    // raises the generation by one.
    for (char32_t c = U'!'; c <= 0x24F && atlas.Pages().size() <= GlyphAtlas::MaxPages; ++c) {
        huge->Glyph(c);
    }
    ASSERT_GT(atlas.Pages().size(), GlyphAtlas::MaxPages);
    const int generation = atlas.Generation();
    atlas.BeginFrame();
    EXPECT_EQ(atlas.Generation(), generation + 1);
    EXPECT_TRUE(atlas.Pages().empty());
    // A font pointer fetched before the restart is still usable afterwards.
    EXPECT_EQ(font->Glyph(U'A').Page, 0);  // rendered again on the fresh atlas
}

}  // namespace

// A font whose glyphs are 0.6 of the size wide, as real ones roughly are, made at whatever size is asked for.
class SizedGlyphs : public IGlyphSource {
public:
    explicit SizedGlyphs(float pixels) : m_Pixels(pixels), m_Metrics{pixels * 0.9f, pixels * 0.3f, pixels * 1.2f} {}
    const FontMetrics& Metrics() const override { return m_Metrics; }
    const GlyphInfo& Glyph(char32_t codepoint) override {
        GlyphInfo& glyph = m_Glyphs[codepoint];
        glyph.Advance = std::round(m_Pixels * 0.6f);
        return glyph;
    }
    float Kerning(char32_t, char32_t) override { return 0.0f; }

private:
    float m_Pixels;
    FontMetrics m_Metrics;
    std::map<char32_t, GlyphInfo> m_Glyphs;
};

TEST(TextLayoutTest, FittingShrinksAGrownTextToItsBoxButNeverBelowItsLayoutSize) {
    std::map<int, std::unique_ptr<SizedGlyphs>> fonts;
    const auto fontAt = [&fonts](float size) -> IGlyphSource* {
        auto& font = fonts[static_cast<int>(size)];
        if (!font) {
            font = std::make_unique<SizedGlyphs>(std::floor(size));
        }
        return font.get();
    };
    struct Case {
        const char* Name;
        std::string Text;
        glm::vec2 Box;
        float Pixels;
        float MinPixels;
        float Expected;
    };
    const Case cases[] = {
        // Ten glyphs at 30 px are 180 wide.
        {"room to spare", "abcdefghij", {400, 100}, 30, 20, 30},
        {"exactly as wide", "abcdefghij", {180, 100}, 30, 20, 30},
        {"shrinks to the width", "abcdefghij", {150, 100}, 30, 20, 25},
        {"not below the layout size", "abcdefghij", {50, 100}, 30, 20, 20},
        {"at the layout size nothing is fitted", "abcdefghij", {50, 100}, 20, 20, 20},
        {"no floor given", "abcdefghij", {50, 100}, 30, 0, 30},
        {"one line may stand taller than its box", "abc", {400, 10}, 30, 20, 30},
        // Two lines at 30 px are 36 + 36 high (a line skip and the ascent and descent).
        {"several lines shrink to the height", "abc\nabc", {400, 54}, 30, 20, 22},
        {"empty text", "", {0, 0}, 30, 20, 30},
    };
    for (const Case& c : cases) {
        const float fitted = TextLayout::FitPixels(c.Text, fontAt, UIRect{{0, 0}, c.Box}, c.Pixels, c.MinPixels);
        EXPECT_FLOAT_EQ(fitted, c.Expected) << c.Name;
        if (c.MinPixels > 0 && c.Expected > c.MinPixels && !c.Text.empty()) {
            EXPECT_LE(TextLayout::Measure(c.Text, *fontAt(fitted)).x, c.Box.x) << c.Name;
        }
    }
    // Without a font the size is left as asked.
    EXPECT_FLOAT_EQ(TextLayout::FitPixels(
                        "abc", [](float) { return nullptr; }, UIRect{{0, 0}, {1, 1}}, 30, 20),
                    30);
}

TEST(GlyphAtlasTest, TheChineseFontHasEveryCharacterOfTheChineseDictionaryAndTheCampShapes) {
    // The recipe's own face or the fallback the recipe names.
    if (!std::ifstream("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc").good() &&
        !std::ifstream("/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc").good()) {
        GTEST_SKIP() << "no Chinese font is installed (fonts-noto-cjk or fonts-wqy-zenhei)";
    }
    std::ifstream file(ARENA_SOURCE_DIR "/assets/Localization/ChineseSimplified/Default.json");
    ASSERT_TRUE(file.good());
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    GlyphAtlas atlas(FontRecipes(ARENA_SOURCE_DIR "/assets"));
    atlas.SetLanguage("ChineseSimplified");
    IGlyphSource* font = atlas.Font("TitanOne-Regular SDF", 32.0f);
    ASSERT_NE(font, nullptr);
    // The whole file: keys and JSON punctuation are plain ASCII, which the font has too.
    int checked = 0;
    for (char32_t codepoint : Utf8::Decode(text + "\u25CF\u25A0\u25B2\u25C6\u2605\u2B22")) {
        if (codepoint <= U' ' || codepoint == U'\u3000') {
            continue;
        }
        EXPECT_GE(font->Glyph(codepoint).Page, 0) << "U+" << std::hex << static_cast<unsigned>(codepoint);
        ++checked;
    }
    EXPECT_GT(checked, 500);
}
