/*
 * Runs a whole game through TestWorld and checks how the UI reacts when the text scale or the
 * language changes. The scale check builds the UI draw list at 100 and at 150 percent and compares
 * the text quads pair by pair, measuring them with fonts whose glyph widths follow from the size
 * alone. The language tests read texts by object name before and after a switch, on forms that are
 * already open and on one opened later. The scale is static state that outlives a test, so the
 * fixture sets it back to 100 afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/game/Game.h"
#include "entry/GameEntry.h"
#include "platform/render/SpriteRecipes.h"
#include "platform/render/TextLayout.h"
#include "platform/render/UIDrawList.h"
#include "platform/scene/GameObject.h"
#include "platform/settings/Localization.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextScale.h"
#include "platform/ui/UIManager.h"
#include "support/ResultScreens.h"
#include "support/TestWorld.h"
#include "ui/frontend/SuccessForm.h"
#include "ui/frontend/UIExtension.h"

namespace arena::testing {
namespace {

// Level row 10 is displayed as level 11: far enough for the home to open over the loaded match.
constexpr int kHomeLevel = 10;

// Glyphs that scale with the size like a real font: each as wide as 0.6 of the size, lines 1.2 of it.
class ScaledGlyphs : public platform::IGlyphSource {
public:
    // The first two metrics add up to the third: 20 pixels give 18, 6 and 24.
    explicit ScaledGlyphs(float pixels) : m_Pixels(pixels), m_Metrics{pixels * 0.9f, pixels * 0.3f, pixels * 1.2f} {}
    const platform::FontMetrics& Metrics() const override { return m_Metrics; }
    // The entry is made on the first request, and the returned reference stays valid because a
    // std::map does not move its nodes. The advance is rounded to whole pixels: size 24 gives
    // 14.4, so 14.
    const platform::GlyphInfo& Glyph(char32_t codepoint) override {
        platform::GlyphInfo& glyph = m_Glyphs[codepoint];
        glyph.Advance = std::round(m_Pixels * 0.6f);
        return glyph;
    }
    float Kerning(char32_t, char32_t) override { return 0.0f; }

private:
    float m_Pixels;
    platform::FontMetrics m_Metrics;
    std::map<char32_t, platform::GlyphInfo> m_Glyphs;
};

// Fonts of every size, made when asked, as the atlas does.
class ScaledFonts {
public:
    // The key is the rounded size, so 23.6 and 24.4 share the font of 24. The returned pointer
    // stays owned by this object, and it survives later insertions because the map holds each font
    // through a unique_ptr.
    platform::IGlyphSource* At(float pixels) {
        auto& font = m_Fonts[static_cast<int>(std::lround(pixels))];
        if (!font) {
            font = std::make_unique<ScaledGlyphs>(std::round(pixels));
        }
        return font.get();
    }
    float Width(const std::string& text, float pixels) { return platform::TextLayout::Measure(text, *At(pixels)).x; }

private:
    std::map<int, std::unique_ptr<ScaledGlyphs>> m_Fonts;
};

class TextSizeAndLanguageTest : public ::testing::Test {
protected:
    // Runs even when a failed ASSERT ends the test early, so a scale of 150 cannot leak into the
    // next test.
    void TearDown() override { platform::TextScale::SetPercent(100); }

    // Reports failure through its result, because an ASSERT in here would leave only the helper;
    // callers wrap the call in ASSERT_TRUE to stop the test. Reaching the Loaded state is not
    // enough, as the home form may appear later, hence the second wait.
    bool StartAtHome() {
        WorldSetup setup;
        setup.User = TestWorld::UserAtLevel(kHomeLevel);
        if (!world.Start(setup) || !world.WaitForState(GameState::Loaded)) {
            return false;
        }
        return world.RunUntil([&] { return world.FindUI("HomeForm") != nullptr; }, "the home opens");
    }

    // Builds the draw list anew on each call, so it reflects the scale set just before. The text
    // quads keep the order of the list, which lets two calls be compared index by index.
    std::vector<platform::UIQuad> Texts() {
        std::vector<platform::UIQuad> texts;
        for (platform::UIQuad& quad : platform::UIDrawListBuilder::Build({&world.Game().UI().Root()}, recipes)) {
            if (quad.Kind == platform::UIQuadKind::Text) {
                texts.push_back(std::move(quad));
            }
        }
        return texts;
    }

    // A missing object, child or Text component gives a marker string instead of a crash, so the
    // comparison in the test fails with a readable message. The marker holds the parent's name
    // even when it is the child that was not found.
    std::string TextOf(const char* name, const char* child = nullptr) {
        platform::GameObject* object = world.FindUI(name);
        if (object != nullptr && child != nullptr) {
            platform::Transform* found = object->GetTransform().Find(child);
            object = found != nullptr ? &found->GetGameObject() : nullptr;
        }
        platform::Text* text = object != nullptr ? object->GetComponent<platform::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<no text '" + std::string(name) + "'>";
    }

    // Every text shown now, at 150 %: drawn half as large again as the layout says unless its box has no room,
    // never smaller than at 100 %, and inside its box whenever it fitted there at 100 %.
    void ExpectTextsGrowAndFit(const char* screen) {
        platform::TextScale::SetPercent(100);
        const std::vector<platform::UIQuad> normal = Texts();
        platform::TextScale::SetPercent(150);
        const std::vector<platform::UIQuad> large = Texts();
        // The loop below indexes both lists with one counter, so it must not start unless they
        // have the same length.
        ASSERT_EQ(normal.size(), large.size()) << screen;
        ASSERT_FALSE(large.empty()) << screen;
        int grown = 0;
        for (std::size_t i = 0; i < large.size(); ++i) {
            const platform::UIQuad& before = normal[i];
            const platform::UIQuad& after = large[i];
            ASSERT_EQ(before.Text, after.Text) << screen;
            // A text laid out at 40 pixels must now ask for 60 and allow shrinking back to 40, but
            // no further.
            EXPECT_FLOAT_EQ(after.FontPixels, before.FontPixels * 1.5f) << screen << ": " << after.Text;
            EXPECT_FLOAT_EQ(after.MinFontPixels, before.FontPixels) << screen << ": " << after.Text;
            // Picks the size that would really be drawn. Ten glyphs on one line take 240 pixels at
            // size 40 and 360 at size 60, so a box 300 wide forces a size in between.
            const float drawn = platform::TextLayout::FitPixels(
                after.Text, [this](float size) { return fonts.At(size); }, after.Rect, after.FontPixels,
                after.MinFontPixels);
            EXPECT_GE(drawn, before.FontPixels) << screen << ": " << after.Text;
            EXPECT_LE(drawn, after.FontPixels) << screen << ": " << after.Text;
            const float room = after.Rect.Size().x;
            // A text already too wide at 100 percent is left out: its minimum is that same size,
            // so it cannot be shrunk into the box.
            if (fonts.Width(after.Text, before.FontPixels) <= room) {
                EXPECT_LE(fonts.Width(after.Text, drawn), room) << screen << ": '" << after.Text << "' overflows";
            }
            grown += drawn > before.FontPixels;
        }
        // Strictly more than half must have grown. With 9 texts the integer division gives 4, so
        // at least 5 are needed; without this check, a scale that left every text at its old size
        // would pass.
        EXPECT_GT(grown, static_cast<int>(large.size()) / 2) << screen << ": most texts have room to grow";
    }

    TestWorld world;
    platform::SpriteRecipes recipes{ARENA_SOURCE_DIR "/assets"};
    ScaledFonts fonts;
};

// The helper leaves the scale at 150, so the match and the success form are opened at the large
// size. The second call goes back to 100 by itself before it takes its reference list.
TEST_F(TextSizeAndLanguageTest, AtOneAndAHalfTheHomeAndTheResultTextsGrowAndStayInTheirBoxes) {
    ASSERT_TRUE(StartAtHome());
    ExpectTextsGrowAndFit("home");
    world.PressBattle();
    ASSERT_TRUE(world.WaitForState(GameState::Start));
    ASSERT_NE(ResultScreens::WinAndWaitFor<SuccessForm>(world, UIFormId::SuccessForm), nullptr);
    world.Run(3.5);  // the collect button too
    ExpectTextsGrowAndFit("success");
}

// Values inside the range are kept as asked, while 10 and 1000 fall outside it and land on the
// nearest limit.
TEST_F(TextSizeAndLanguageTest, TextScaleIsClampedAndANewGameStartsAtTheLayoutSize) {
    const std::pair<int, int> cases[] = {{125, 125},
                                         {150, 150},
                                         {10, platform::TextScale::MinPercent},
                                         {1000, platform::TextScale::MaxPercent},
                                         {100, 100}};
    for (const auto& [asked, kept] : cases) {
        platform::TextScale::SetPercent(asked);
        EXPECT_EQ(platform::TextScale::Percent(), kept) << asked;
    }
    platform::TextScale::SetPercent(150);
    // The scale is at 150 when the game starts, so reading 100 afterwards shows that the start
    // itself resets it.
    ASSERT_TRUE(StartAtHome());
    EXPECT_EQ(platform::TextScale::Percent(), 100);
}

// Covers a fixed caption and a text built from an argument: level row 10 is shown as 11, and the
// number has to survive the translation in both languages.
TEST_F(TextSizeAndLanguageTest, SwitchingLanguageRewritesTheOpenFormsAtOnceAndBack) {
    ASSERT_TRUE(StartAtHome());
    ASSERT_EQ(TextOf("BattleButton", "Label"), "Battle");
    ASSERT_EQ(TextOf("LevelLable"), "Level 11");

    ASSERT_TRUE(world.Game().Composition().Languages().SwitchLanguage(platform::Language::ChineseSimplified));
    EXPECT_EQ(GameEntry::Localization->GetLanguage(), platform::Language::ChineseSimplified);
    // No frame run: the texts changed with the switch itself.
    EXPECT_EQ(TextOf("BattleButton", "Label"), "开战");
    EXPECT_EQ(TextOf("LevelLable"), "第11关") << "a text written by code with arguments";
    EXPECT_EQ(GameEntry::Localization->GetString("Success.Title"), "胜利！");

    // A form opened after the switch comes up in the new language.
    world.PressBattle();
    ASSERT_TRUE(world.WaitForState(GameState::Start));
    ASSERT_NE(ResultScreens::WinAndWaitFor<SuccessForm>(world, UIFormId::SuccessForm), nullptr);
    EXPECT_EQ(TextOf("SuccessForm", "Title"), "胜利！");

    // The success form is still open here, so its title has to be rewritten in place, not just
    // chosen when the form opens.
    ASSERT_TRUE(world.Game().Composition().Languages().SwitchLanguage(platform::Language::English));
    EXPECT_EQ(TextOf("SuccessForm", "Title"), "Victory!");
}

// A refused switch returns false and must leave nothing half changed: the current language, the
// texts on screen and the dictionary lookup all stay English, and the refusal is logged.
TEST_F(TextSizeAndLanguageTest, ALanguageWithoutADictionaryIsRefusedAndTheTextsStay) {
    ASSERT_TRUE(StartAtHome());
    EXPECT_FALSE(world.Game().Composition().Languages().SwitchLanguage(platform::Language::Thai));
    EXPECT_EQ(GameEntry::Localization->GetLanguage(), platform::Language::English);
    EXPECT_EQ(TextOf("BattleButton", "Label"), "Battle");
    EXPECT_EQ(GameEntry::Localization->GetString("Home.Battle"), "Battle");
    EXPECT_TRUE(world.Log().ContainsText("Language 'Thai' is not switched to"));
}

TEST_F(TextSizeAndLanguageTest, ATextCodeRewroteAfterLocalisingIsLeftToTheCode) {
    ASSERT_TRUE(StartAtHome());
    platform::GameObject* button = world.FindUI("BattleButton");
    ASSERT_NE(button, nullptr);
    platform::Transform* found = button->GetTransform().Find("Label");
    platform::GameObject* label = found != nullptr ? &found->GetGameObject() : nullptr;
    ASSERT_NE(label, nullptr);
    // From here on the label no longer holds the string that localisation gave it. If the switch
    // rewrote it anyway, a text that code is driving, such as a countdown, would jump back to the
    // button's caption.
    label->GetComponent<platform::Text>()->SetText("3...");
    ASSERT_TRUE(world.Game().Composition().Languages().SwitchLanguage(platform::Language::ChineseSimplified));
    EXPECT_EQ(label->GetComponent<platform::Text>()->GetText(), "3...");
}

}  // namespace
}  // namespace arena::testing
