#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/game/Game.h"
#include "data/DRTheme.h"
#include "entity/EntityGroups.h"
#include "entity/ThemeEntityData.h"
#include "entry/GameEntry.h"
#include "platform/entity/EntityGroup.h"
#include "platform/entity/EntityInstance.h"
#include "platform/scene/SceneManager.h"
#include "support/TestWorld.h"
#include "ui/shop/ThemeEntity.h"
#include "ui/shop/ThemeManager.h"
#include "user/UserComponent.h"

namespace arena::testing {
namespace {

// Level row n is displayed as level n + 1; the table has five themes (meadow, desert, snow, volcano, jungle).
struct LevelTheme {
    int LogicLevel;
    int ThemeId;
    int EntityId;
};

// A level of each block of six plays in that block's theme, with its scenery standing in the level and its fog
// and ambient light on the scene; after the last theme the blocks begin again with the first.
TEST(ThemeManagerTest, ALevelOfEachBlockPlaysInTheThemeOfItsBlock) {
    const std::vector<LevelTheme> cases = {
        {4, 1, 93001},   // level 5
        {6, 2, 93002},   // level 7: the first of the second block
        {17, 3, 93003},  // level 18: the last of the third block
        {18, 4, 93004},  // level 19
        {29, 5, 93005},  // level 30
        {30, 1, 93001},  // level 31: round again
    };
    for (const LevelTheme& c : cases) {
        SCOPED_TRACE(c.LogicLevel);
        TestWorld world;
        ASSERT_TRUE(world.StartLevel(c.LogicLevel));
        const DRTheme* theme = ThemeManager::Instance().ThemeData;
        ASSERT_NE(theme, nullptr);
        EXPECT_EQ(theme->Id(), c.ThemeId);
        EXPECT_TRUE(world.Log().ContainsText("Theme EntityIndex " + std::to_string(c.EntityId)));

        const std::vector<ThemeEntity*> scenery = world.Shown<ThemeEntity>();
        ASSERT_EQ(scenery.size(), 1u);
        ASSERT_NE(scenery.front()->Data, nullptr);
        EXPECT_EQ(scenery.front()->Data->TypeId(), c.EntityId);
        EXPECT_EQ(scenery.front()->CachedTransform().LocalPosition(), theme->Position());
        const platform::EntityInstance* instance = world.Entities().GetEntity(scenery.front()->Data->Id());
        ASSERT_NE(instance, nullptr);
        ASSERT_NE(instance->GetEntityGroup(), nullptr);
        EXPECT_EQ(instance->GetEntityGroup()->Name(), EntityGroups::Theme);

        const platform::RenderSettings& light = GameEntry::Scene->Lighting();
        EXPECT_TRUE(light.Fog);
        EXPECT_FLOAT_EQ(light.FogDensity, theme->FogDensity());
        EXPECT_EQ(light.AmbientSkyColor, theme->EvSkyColor());
        EXPECT_EQ(light.AmbientEquatorColor, theme->EvEqColor());
        EXPECT_EQ(light.AmbientGroundColor, theme->EvGrColor());
    }
}

TEST(ThemeManagerTest, TheFogColourIsTheThemesHexColour) {
    TestWorld world;
    ASSERT_TRUE(world.StartLevel(10));  // level 11: the desert, fog F2D9A6 at 0.01
    const platform::RenderSettings& light = GameEntry::Scene->Lighting();
    EXPECT_FLOAT_EQ(light.FogDensity, 0.01f);
    EXPECT_NEAR(light.FogColor.r, 0xF2 / 255.0f, 1e-4);
    EXPECT_NEAR(light.FogColor.g, 0xD9 / 255.0f, 1e-4);
    EXPECT_NEAR(light.FogColor.b, 0xA6 / 255.0f, 1e-4);
}

// With four themes: levels 1-6 row 0, 7-12 row 1, 19-24 row 3, 25-30 row 0 again; the next theme is the row of
// the following block.
TEST(ThemeManagerTest, BlocksCycleThroughTheRowsInTableOrder) {
    const ThemeManager themes;
    struct Case {
        int Level;
        int Row;
    };
    for (const Case c : std::vector<Case>{
             {1, 0}, {6, 0}, {7, 1}, {12, 1}, {13, 2}, {19, 3}, {24, 3}, {25, 0}, {30, 0}, {31, 1}, {0, 0}}) {
        EXPECT_EQ(themes.ThemeIndexOfLevel(c.Level, 4), c.Row) << "level " << c.Level;
    }
    ThemeManager single;
    single.ChangeThemeCount = 0;  // no block size: one level per theme, never a division by zero
    EXPECT_EQ(single.ThemeIndexOfLevel(3, 4), 2);
}

TEST(ThemeManagerTest, TheNextThemeIsThatOfTheFollowingBlock) {
    TestWorld world;
    WorldSetup setup;
    setup.User = TestWorld::UserAtLevel(0);
    ASSERT_TRUE(world.Start(setup));
    UserComponent& user = *GameEntry::User;
    const std::map<int, int> nextAt = {{1, 2}, {6, 2}, {7, 3}, {12, 3}, {24, 5}, {25, 1}, {30, 1}, {31, 2}};
    for (int level = 1; level <= 31; ++level) {
        ASSERT_EQ(user.GetUILevelId(), level);
        if (const auto expected = nextAt.find(level); expected != nextAt.end()) {
            const DRTheme* next = ThemeManager::Instance().GetNextThemeData();
            ASSERT_NE(next, nullptr);
            EXPECT_EQ(next->Id(), expected->second) << "level " << level;
        }
        user.AddLogicLevelId();
    }
}

TEST(ThemeManagerTest, AThemeIdPicksItsRowAndAnUnknownOneFallsBackToTheDefault) {
    TestWorld world;
    ASSERT_TRUE(world.Start());
    ThemeManager& themes = ThemeManager::Instance();
    themes.LoadGameTheme(3);
    ASSERT_NE(themes.ThemeData, nullptr);
    EXPECT_EQ(themes.ThemeData->Id(), 3);
    themes.LoadGameThemeData();
    EXPECT_FLOAT_EQ(GameEntry::Scene->Lighting().FogDensity, 0.008f);
    themes.LoadGameTheme(99);
    ASSERT_NE(themes.ThemeData, nullptr);
    EXPECT_EQ(themes.ThemeData->Id(), 1);
    EXPECT_TRUE(world.Log().ContainsText("Theme 99 is not in the Theme table"));
}

// A second load without a shutdown between replaces the scenery instead of standing a second one beside it.
TEST(ThemeManagerTest, LoadingAThemeAgainLeavesOneScenery) {
    TestWorld world;
    ASSERT_TRUE(world.StartLevel(10));
    ThemeManager::Instance().LoadGameTheme(4);
    world.Run(0.2);
    const std::vector<ThemeEntity*> scenery = world.Shown<ThemeEntity>();
    ASSERT_EQ(scenery.size(), 1u);
    EXPECT_EQ(scenery.front()->Data->TypeId(), 93004);
}

// The match after the last level of a block loads behind the home in the next block's theme; the old scenery went
// with the old match.
TEST(ThemeManagerTest, TheNextMatchAfterABlockTakesTheNextTheme) {
    TestWorld world;
    ASSERT_TRUE(world.StartLevel(5));  // level 6, the meadow
    ASSERT_EQ(ThemeManager::Instance().ThemeData->Id(), 1);
    GameEntry::User->AddLogicLevelId();
    Game::Instance().ShutdownGame();
    ASSERT_TRUE(world.WaitForState(GameState::Loading));
    ASSERT_TRUE(world.WaitForState(GameState::Loaded));
    world.Run(0.2);
    EXPECT_EQ(ThemeManager::Instance().ThemeData->Id(), 2);
    const std::vector<ThemeEntity*> scenery = world.Shown<ThemeEntity>();
    ASSERT_EQ(scenery.size(), 1u);
    EXPECT_EQ(scenery.front()->Data->TypeId(), 93002);
    EXPECT_FLOAT_EQ(GameEntry::Scene->Lighting().FogDensity, ThemeManager::Instance().ThemeData->FogDensity());
}

}  // namespace
}  // namespace arena::testing
