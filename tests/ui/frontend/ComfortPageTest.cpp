/*
 * Drives the comfort page in a running game and follows each choice from the button to its effect.
 * A press should change the settings held by GameEntry::Comfort, then show up in the store on
 * disk, in what ComfortEffects last applied and, where it can be observed, in the text scale,
 * palette, language or HUD. The helpers work in a fixed order: StartAtHome brings the game to its
 * home, optionally with stored choices, and OpenPage goes on from there to the page. Saved looks
 * at the disk independently of the running game. The tests cover single presses, a start from
 * stored choices, the delayed write of the slider and repeated opening.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/launcher/ComfortEffects.h"
#include "core/CampPalette.h"
#include "entry/GameEntry.h"
#include "platform/scene/GameObject.h"
#include "platform/settings/Localization.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextScale.h"
#include "support/TestWorld.h"
#include "ui/frontend/ComfortForm.h"
#include "ui/match/HUDComponent.h"
#include "user/ComfortComponent.h"
#include "user/ComfortSettingsJson.h"

namespace arena::testing {
namespace {

// The comfort choices a restart finds in the data folder; the defaults when none were written.
ComfortSettings Saved(const TestWorld& world) {
    // A second store is opened on the same folder instead of asking the running game, so a choice
    // counts as saved only once it has reached the disk.
    platform::SettingsStore store(world.DataDir());
    store.Load();
    const auto stored = store.GetJson(ComfortComponent::SettingKey);
    return stored ? ComfortSettingsFromJson(*stored, ComfortSettings{}) : ComfortSettings{};
}

// With the null default nothing is written to the store, and the game starts as if no choice had
// ever been made.
bool StartAtHome(TestWorld& world, const nlohmann::json& comfort = nullptr) {
    WorldSetup setup;
    setup.User = TestWorld::UserAtLevel(10);
    if (!comfort.is_null()) {
        // Uses the same key that Saved reads, so the game finds these choices as if an earlier run
        // had left them.
        setup.Settings = [comfort](platform::SettingsStore& store) {
            store.SetJson(ComfortComponent::SettingKey, comfort);
        };
    }
    if (!world.Start(setup) || !world.WaitForState(GameState::Loaded)) {
        return false;
    }
    return world.RunUntil([&] { return world.FindUI("HomeForm") != nullptr; }, "the home opens");
}

// From the home's settings button, as a player gets there.
bool OpenPage(TestWorld& world) {
    // The steps depend on each other, and the chain stops at the first that fails: the Comfort
    // button is pressed only after the settings button was, and the wait begins only after both.
    return world.PressButton("SettingBtn") && world.PressButton("Comfort") &&
           world.RunUntil([&] { return world.FindUI(ComfortForm::AssetName) != nullptr; }, "the comfort page opens");
}

// A missing object gives a readable text, so the comparison fails with a message. An object that
// is found must carry an Image itself, as that pointer is not checked.
std::string SpriteOf(TestWorld& world, const char* name) {
    platform::GameObject* object = world.FindUI(name);
    return object != nullptr ? object->GetComponent<platform::Image>()->SpriteName() : "(not shown)";
}

// Each press changes its one choice at once, is written down at once, and reaches the place where that choice
// takes effect.
TEST(ComfortPageTest, EachChoiceActsAtOnceAndIsWrittenDown) {
    // Holds reads the settings, Reached reads what was last applied, and Seen asks the place that
    // uses the choice. The last two may be empty, and the loop then skips them.
    struct Case {
        const char* Button;
        std::function<bool(const ComfortSettings&)> Holds;
        std::function<bool(const ComfortEffects::Applied&)> Reached;
        // What a player sees change, where this process can tell.
        std::function<bool()> Seen = nullptr;
    };
    // The cases run in this order in one world and build on each other, so each must still be
    // unset when its turn comes. TextSize125 follows TextSize150 to show one size replacing
    // another. Vsync starts switched on, so its case holds when the press has turned it off.
    const std::vector<Case> cases = {
        {"LeftHanded", [](const ComfortSettings& s) { return s.LeftHanded; }, nullptr},
        {"StickFixed", [](const ComfortSettings& s) { return s.Stick == StickMode::Fixed; }, nullptr},
        {"TextSize150", [](const ComfortSettings& s) { return s.TextSize == 150; },
         [](const ComfortEffects::Applied& a) { return a.TextSize == 150; },
         [] { return platform::TextScale::Percent() == 150; }},
        {"TextSize125", [](const ComfortSettings& s) { return s.TextSize == 125; },
         [](const ComfortEffects::Applied& a) { return a.TextSize == 125; },
         [] { return platform::TextScale::Percent() == 125; }},
        {"ReducedMotion", [](const ComfortSettings& s) { return s.ReducedMotion; }, nullptr,
         [] { return GameEntry::HUD->ReducedMotion(); }},
        {"FrameCap30", [](const ComfortSettings& s) { return s.Cap == FrameCap::Fps30; },
         [](const ComfortEffects::Applied& a) { return a.Cap == FrameCap::Fps30; }},
        {"FrameCapUnlimited", [](const ComfortSettings& s) { return s.Cap == FrameCap::Unlimited; },
         [](const ComfortEffects::Applied& a) { return a.Cap == FrameCap::Unlimited; }},
        {"Vsync", [](const ComfortSettings& s) { return !s.Vsync; },
         [](const ComfortEffects::Applied& a) { return !a.Vsync; }},
        {"ColourBlind", [](const ComfortSettings& s) { return s.ColourBlindPalette; },
         [](const ComfortEffects::Applied& a) { return a.ColourBlindPalette; },
         [] { return CampPalette::Current() == PaletteKind::ColourBlind; }},
        {"LanguageZh", [](const ComfortSettings& s) { return s.Language == platform::Language::ChineseSimplified; },
         [](const ComfortEffects::Applied& a) { return a.Language == platform::Language::ChineseSimplified; },
         [] { return GameEntry::Localization->GetLanguage() == platform::Language::ChineseSimplified; }},
    };
    TestWorld world;
    ASSERT_TRUE(StartAtHome(world));
    ASSERT_TRUE(OpenPage(world));
    const ComfortEffects& effects = world.Game().Composition().Effects();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Button);
        // A copy from before the press, needed below to count what changed.
        const ComfortSettings before = GameEntry::Comfort->Get();
        // If the choice already held, the press could do nothing and the checks after it would
        // still pass.
        ASSERT_FALSE(c.Holds(before));
        ASSERT_TRUE(world.PressButton(c.Button));
        const ComfortSettings after = GameEntry::Comfort->Get();
        EXPECT_TRUE(c.Holds(after));
        // The disk is read with no Run in between, unlike the slider, whose write comes later.
        EXPECT_EQ(Saved(world), after);
        // Calling an empty std::function throws, so it is tested first.
        if (c.Reached) {
            EXPECT_TRUE(c.Reached(effects.LastApplied()));
        }
        if (c.Seen) {
            EXPECT_TRUE(c.Seen());
        }
        // Nothing else moved.
        const nlohmann::json was = ComfortSettingsToJson(before);
        // Both states are compared key by key as JSON, so a new setting is covered as soon as the
        // writer includes it. Going from text size 150 to 125 must give a count of one. Indexing a
        // const json needs the key to be present, so the writer has to put out the same keys for
        // both states.
        const nlohmann::json now = ComfortSettingsToJson(after);
        int moved = 0;
        for (const auto& [key, value] : now.items()) {
            moved += was[key] != value ? 1 : 0;
        }
        EXPECT_EQ(moved, 1);
    }
    // Five more choices were pressed since this one, and it must have outlasted them.
    EXPECT_TRUE(GameEntry::Comfort->ReducedMotion());

    // A switch pressed again goes back.
    ASSERT_TRUE(world.PressButton("LeftHanded"));
    // The first case switched this on, so the second press must switch it off, in memory and on
    // disk.
    EXPECT_FALSE(GameEntry::Comfort->Get().LeftHanded);
    EXPECT_FALSE(Saved(world).LeftHanded);

    ASSERT_TRUE(world.PressButton("CloseBtn"));
    EXPECT_TRUE(world.RunUntil([&] { return world.FindUI(ComfortForm::AssetName) == nullptr; }, "the page closes"));
}

// What was chosen is what a restart starts with, on the page and where it takes effect.
TEST(ComfortPageTest, ARestartShowsAndAppliesTheSavedChoices) {
    // Each value differs from what a fresh start uses, for instance a dead zone of 0.3 instead of
    // 0.1, so a choice that was not read back would be noticed.
    const nlohmann::json stored = {{"leftHanded", true}, {"stick", "fixed"},      {"deadZone", 0.3},
                                   {"textSize", 150},    {"reducedMotion", true}, {"frameCap", 30},
                                   {"vsync", false},     {"colourBlind", true},   {"language", "zh"}};
    TestWorld world;
    ASSERT_TRUE(StartAtHome(world, stored));
    // Built with the same parser the game's settings can be compared against; the literal values
    // checked below do not depend on that parser.
    const ComfortSettings expected = ComfortSettingsFromJson(stored, {});
    EXPECT_EQ(GameEntry::Comfort->Get(), expected);
    const ComfortEffects::Applied& applied = world.Game().Composition().Effects().LastApplied();
    EXPECT_EQ(applied.TextSize, 150);
    EXPECT_EQ(applied.Cap, FrameCap::Fps30);
    EXPECT_FALSE(applied.Vsync);
    EXPECT_TRUE(applied.ColourBlindPalette);
    EXPECT_EQ(applied.Language, platform::Language::ChineseSimplified);
    // Seen as well: the run started in the saved language, at the saved text size, in the saved palette.
    EXPECT_EQ(GameEntry::Localization->GetLanguage(), platform::Language::ChineseSimplified);
    EXPECT_EQ(platform::TextScale::Percent(), 150);
    EXPECT_EQ(CampPalette::Current(), PaletteKind::ColourBlind);
    EXPECT_TRUE(GameEntry::HUD->ReducedMotion());

    ASSERT_TRUE(OpenPage(world));
    for (const char* on : {"LeftHanded", "ReducedMotion", "ColourBlind"}) {
        EXPECT_EQ(SpriteOf(world, on), ComfortForm::OnSprite) << on;
    }
    EXPECT_EQ(SpriteOf(world, "Vsync"), ComfortForm::OffSprite);
    // In words too, in the language of the run.
    const auto stateOf = [&](const char* name) {
        // Nothing in this chain is checked for null, so the page must be open and the named switch
        // must have a State child with a Text.
        return world.FindUI(name)
            ->GetTransform()
            .Find("State")
            ->GetGameObject()
            .GetComponent<platform::Text>()
            ->GetText();
    };
    EXPECT_EQ(stateOf("LeftHanded"), GameEntry::Localization->GetRawString(ComfortForm::OnKey));
    EXPECT_EQ(stateOf("Vsync"), GameEntry::Localization->GetRawString(ComfortForm::OffKey));
    // Guards against both keys giving the same words, which the two checks above would not notice.
    EXPECT_NE(stateOf("LeftHanded"), stateOf("Vsync"));
    // One segment in each of the four groups is marked as chosen, and the loop after this expects
    // the remaining six to be plain.
    for (const char* chosen : {"StickFixed", "TextSize150", "FrameCap30", "LanguageZh"}) {
        EXPECT_EQ(SpriteOf(world, chosen), ComfortForm::SelectedSprite) << chosen;
    }
    for (const char* other :
         {"StickFloating", "TextSize100", "TextSize125", "FrameCap60", "FrameCapUnlimited", "LanguageEn"}) {
        EXPECT_EQ(SpriteOf(world, other), ComfortForm::SegmentSprite) << other;
    }
    EXPECT_NEAR(world.FindUI("DeadZone")->GetComponent<platform::Slider>()->Value(), 0.3f, 1e-4f);
    // The label gives the value, not the place on the track: 0.3 reads 30 %, although it lies 60 %
    // of the way along a range that ends at 0.5.
    EXPECT_EQ(world.FindUI("DeadZoneValue")->GetComponent<platform::Text>()->GetText(), "30 %");
}

// The slider sets the dead zone while it is dragged and writes it once it rests.
TEST(ComfortPageTest, TheDeadZoneSliderIsWrittenOnceItRests) {
    TestWorld world;
    ASSERT_TRUE(StartAtHome(world));
    ASSERT_TRUE(OpenPage(world));
    // Pressed half way along: half of its 0..0.5 range.
    ASSERT_TRUE(world.PressButton("DeadZone"));
    EXPECT_NEAR(GameEntry::Comfort->Get().DeadZone, 0.25f, 0.01f);
    EXPECT_EQ(world.FindUI("DeadZoneValue")->GetComponent<platform::Text>()->GetText(), "25 %");
    // Nothing was stored at the start, so the disk still gives the default of 0.1 while the
    // running game already uses 0.25.
    EXPECT_FLOAT_EQ(Saved(world).DeadZone, 0.1f) << "written on every step";
    // A second without further movement lets the slider come to rest, after which the value must
    // be on disk.
    world.Run(1.0);
    EXPECT_NEAR(Saved(world).DeadZone, 0.25f, 0.01f);
}

// Only one page opens however often it is asked for.
TEST(ComfortPageTest, OpeningTwiceOpensOnePage) {
    TestWorld world;
    ASSERT_TRUE(StartAtHome(world));
    EXPECT_TRUE(ComfortForm::Open(*GameEntry::UI).has_value());
    // Asked again with no frame in between, so the refusal must work from the moment the first
    // call returns. The third call repeats this after a frame.
    EXPECT_FALSE(ComfortForm::Open(*GameEntry::UI).has_value());
    world.Frame();
    EXPECT_FALSE(ComfortForm::Open(*GameEntry::UI).has_value());
    EXPECT_EQ(GameEntry::UI->GetUIForms(ComfortForm::AssetName).size(), 1u);
}

}  // namespace
}  // namespace arena::testing
