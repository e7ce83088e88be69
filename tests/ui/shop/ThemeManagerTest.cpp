#include <gtest/gtest.h>

#include "data/DRTheme.h"
#include "entry/GameEntry.h"
#include "platform/scene/SceneManager.h"
#include "support/TestWorld.h"
#include "ui/shop/ThemeManager.h"

namespace arena::testing {
namespace {

// A loaded level is lit with the default theme, the table's first row (the meadow: fog BFE6FF at 0.01).
TEST(ThemeManagerTest, ALoadedLevelTakesTheFogAndAmbientLightOfTheDefaultTheme) {
    TestWorld world;
    ASSERT_TRUE(world.StartLevel(10));
    const DRTheme* theme = ThemeManager::Instance().ThemeData;
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->Id(), 1);
    const platform::RenderSettings& light = GameEntry::Scene->Lighting();
    EXPECT_TRUE(light.Fog);
    EXPECT_FLOAT_EQ(light.FogDensity, 0.01f);
    EXPECT_NEAR(light.FogColor.r, 0xBF / 255.0f, 1e-4);
    EXPECT_NEAR(light.FogColor.g, 0xE6 / 255.0f, 1e-4);
    EXPECT_NEAR(light.FogColor.b, 1.0f, 1e-4);
    EXPECT_EQ(light.AmbientSkyColor, theme->EvSkyColor());
    EXPECT_EQ(light.AmbientEquatorColor, theme->EvEqColor());
    EXPECT_EQ(light.AmbientGroundColor, theme->EvGrColor());
}

TEST(ThemeManagerTest, AThemeIdPicksItsRowAndAnUnknownOneFallsBackToTheDefault) {
    TestWorld world;
    ASSERT_TRUE(world.Start());
    ThemeManager& themes = ThemeManager::Instance();
    themes.LoadGameTheme(3);
    ASSERT_NE(themes.ThemeData, nullptr);
    EXPECT_EQ(themes.ThemeData->Id(), 3);
    themes.LoadGameThemeData();
    EXPECT_FLOAT_EQ(GameEntry::Scene->Lighting().FogDensity, 0.018f);
    themes.LoadGameTheme(99);
    ASSERT_NE(themes.ThemeData, nullptr);
    EXPECT_EQ(themes.ThemeData->Id(), 1);
    EXPECT_TRUE(world.Log().ContainsText("Theme 99 is not in the Theme table"));
}

}  // namespace
}  // namespace arena::testing
