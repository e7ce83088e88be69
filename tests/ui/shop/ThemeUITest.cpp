#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/GameEntry.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "support/TestWorld.h"
#include "ui/shop/ThemeLevelItem.h"
#include "ui/shop/ThemeUI.h"

namespace arena::testing {
namespace {

// The home at displayed level `level`, its theme strip refreshed by the opening.
ThemeUI* OpenHomeAt(TestWorld& world, int level) {
    WorldSetup setup;
    setup.User = TestWorld::UserAtLevel(level - 1);
    if (!world.Start(setup) || !world.WaitForState(GameState::Loaded) ||
        !world.RunUntil([&] { return world.FindUI("HomeForm") != nullptr; }, "the home opens")) {
        return nullptr;
    }
    platform::GameObject* node = world.FindUI("ThemeNode");
    return node != nullptr ? node->GetComponent<ThemeUI>() : nullptr;
}

float Fill(TestWorld& world) {
    platform::GameObject* bar = world.FindUI("LevelProgress");
    return bar != nullptr ? bar->GetComponent<platform::Image>()->FillAmount : -1.0f;
}

std::string SpriteOf(platform::Transform* node) {
    return node->GetGameObject().GetComponent<platform::Image>()->SpriteName();
}

struct Marker {
    int Level;
    bool Circle;
    bool Yellow;
    bool Gift;
};

void ExpectMarkers(const ThemeUI& strip, const std::vector<Marker>& expected) {
    ASSERT_EQ(strip.LevelItems().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const ThemeLevelItem& item = *strip.LevelItems()[i];
        EXPECT_TRUE(item.GetGameObject().ActiveSelf());
        EXPECT_EQ(item.Level(), expected[i].Level);
        EXPECT_EQ(item.ThemeItem()->GetGameObject().ActiveSelf(), expected[i].Circle);
        EXPECT_EQ(SpriteOf(item.ThemeItem()),
                  expected[i].Yellow ? "Normal/Home/Theme/YellowCircle" : "Normal/Home/Theme/GreenCircle");
        EXPECT_EQ(item.GiftTransform()->GetGameObject().ActiveSelf(), expected[i].Gift);
        EXPECT_EQ(GameEntry::Tween->IsTweening(item.ThemeItem()), expected[i].Yellow);
    }
}

// At the last level of a block the strip is full, every circle is reached and the current one pulses; the gift
// stands on level 4, the one level of the block with a level reward.
TEST(ThemeUITest, AtTheLastLevelOfABlockTheBarIsFullAndTheLastCirclePulses) {
    TestWorld world;
    ThemeUI* strip = OpenHomeAt(world, 6);
    ASSERT_NE(strip, nullptr);
    EXPECT_FLOAT_EQ(Fill(world), 1.0f);
    ExpectMarkers(*strip, {{1, true, false, false},
                           {2, true, false, false},
                           {3, true, false, false},
                           {4, true, false, true},
                           {5, true, false, false},
                           {6, true, true, false}});
    EXPECT_EQ(world.FindUI("NextThemeImage")->GetComponent<platform::Image>()->SpriteName(), "Normal/Home/Theme/93002");

    // The pulse swings the current circle between its size and a tenth more.
    platform::Transform* circle = strip->LevelItems()[5]->ThemeItem();
    world.Run(0.25);
    EXPECT_GT(circle->LocalScale().x, 1.02f);
    EXPECT_LE(circle->LocalScale().x, ThemeLevelItem::PulseScale + 1e-4f);
    world.Run(0.5);
    EXPECT_LT(circle->LocalScale().x, ThemeLevelItem::PulseScale - 0.02f);
}

TEST(ThemeUITest, TheFirstLevelOfABlockStartsANewEmptyStrip) {
    TestWorld world;
    ThemeUI* strip = OpenHomeAt(world, 7);
    ASSERT_NE(strip, nullptr);
    EXPECT_FLOAT_EQ(Fill(world), 0.0f);
    ExpectMarkers(*strip, {{7, true, true, false},
                           {8, false, false, true},
                           {9, false, false, false},
                           {10, false, false, false},
                           {11, false, false, false},
                           {12, false, false, true}});
    EXPECT_EQ(world.FindUI("NextThemeImage")->GetComponent<platform::Image>()->SpriteName(), "Normal/Home/Theme/93003");
}

// Part way through a block the bar shows how far: two steps of five at the third level, not empty.
TEST(ThemeUITest, PartWayThroughABlockTheBarShowsTheRealFraction) {
    TestWorld world;
    ThemeUI* strip = OpenHomeAt(world, 15);
    ASSERT_NE(strip, nullptr);
    EXPECT_NEAR(Fill(world), 2.0f / 5.0f, 1e-6);
    EXPECT_EQ(strip->LevelItems()[2]->Level(), 15);
    EXPECT_TRUE(strip->LevelItems()[1]->ThemeItem()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(strip->LevelItems()[3]->ThemeItem()->GetGameObject().ActiveSelf());
}

TEST(ThemeUITest, ProgressAndFirstLevelOfBlock) {
    struct Case {
        int Level;
        int First;
        float Fill;
    };
    for (const Case c : std::vector<Case>{
             {1, 1, 0.0f}, {2, 1, 0.2f}, {5, 1, 0.8f}, {6, 1, 1.0f}, {7, 7, 0.0f}, {12, 7, 1.0f}, {0, 1, 0.0f}}) {
        EXPECT_EQ(ThemeUI::FirstLevelOfBlock(c.Level, 6), c.First) << "level " << c.Level;
        EXPECT_NEAR(ThemeUI::ProgressOfLevel(c.Level, 6, 6), c.Fill, 1e-6) << "level " << c.Level;
    }
    // A strip with fewer markers than levels per block never overfills; one marker reads as full.
    EXPECT_FLOAT_EQ(ThemeUI::ProgressOfLevel(6, 6, 4), 1.0f);
    EXPECT_FLOAT_EQ(ThemeUI::ProgressOfLevel(3, 6, 1), 1.0f);
}

// The strip hides with the tournament view and comes back with the map; the pulse rests while it is hidden.
TEST(ThemeUITest, TheStripFollowsTheViewsAndAHiddenPulseRests) {
    TestWorld world;
    ThemeUI* strip = OpenHomeAt(world, 9);
    ASSERT_NE(strip, nullptr);
    platform::Transform* circle = strip->LevelItems()[2]->ThemeItem();
    ASSERT_TRUE(GameEntry::Tween->IsTweening(circle));
    ASSERT_TRUE(world.PressButton("TournamentButton"));
    world.Run(0.5);
    EXPECT_EQ(world.FindUI("ThemeNode"), nullptr);
    EXPECT_FALSE(GameEntry::Tween->IsTweening(circle));
    ASSERT_TRUE(world.PressButton("MapButton"));
    world.Run(0.5);
    EXPECT_NE(world.FindUI("ThemeNode"), nullptr);
    EXPECT_TRUE(GameEntry::Tween->IsTweening(circle));
}

}  // namespace
}  // namespace arena::testing
