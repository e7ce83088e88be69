/*
 * Drives building sites with food and checks what follows from their total: level, progress bar,
 * owning camp, tower colour, crossbow, hammer and the calls recorded by the fixture. Food arrives
 * through the tower's ChangeBuildCount, which also takes the delivering camp, or through the
 * site's own, which takes just an amount and removes food when it is negative. The steps are 3, 5,
 * 7, 9, 11, 13 and 15, so the 4th unit brings level 1 and the 9th brings level 2.
 */
#include "BuildsFixture.h"
#include "entity/MatManager.h"

namespace arena::testing {
namespace {

using BuildSiteTest = BuildsFixture;

// Hands the food over one unit at a time, so the site passes through every total on the way,
// unlike a single call with the whole amount. The tower must already be shown, because its pointer
// is used unchecked.
void Deliver(DinoBuildComponent& site, int count, CampType camp) {
    for (int i = 0; i < count; ++i) {
        site.GetTowerRender()->ChangeBuildCount(1, camp);
    }
}

TEST_F(BuildSiteTest, LevelAndBarFollowTheThresholds) {
    DinoBuildComponent& site = MakeSite(CampType::Camp2);
    ASSERT_NE(site.GetTowerRender(), nullptr);
    EXPECT_EQ(site._LevelExp, (std::vector<int>{3, 5, 7, 9, 11, 13, 15}));
    EXPECT_EQ(site.BuildTotalCount, 63);
    EXPECT_EQ(site.GetMaxLevel(), 6);
    struct Case {
        int count, level, bar, total;
    };
    // A level is left when the total exceeds its running sum, not when it reaches it. The sums are
    // 3, 8, 15, 24, 35, 48 and 63: at 8 the site is still level 1 with a full bar of 5, and at 9
    // it is level 2 with 9 - 8 = 1 of 7.
    const Case cases[] = {{0, 0, 0, 3}, {1, 0, 1, 3},    {3, 0, 3, 3},   {4, 1, 1, 5},   {8, 1, 5, 5},
                          {9, 2, 1, 7}, {48, 5, 13, 13}, {49, 6, 1, 15}, {63, 6, 15, 15}};
    for (const Case& c : cases) {
        site.CurbuildTotalCount = c.count;
        // The level is put back to 0 so that no case leans on the result of the one before it.
        site.CurLevel = 0;
        site.RefreshCurLevel();
        EXPECT_EQ(site.CurLevel, c.level) << c.count;
        EXPECT_EQ(site.CulLevelbuilCount, c.bar) << c.count;
        EXPECT_EQ(site.CulLevelTotalbuilCount, c.total) << c.count;
    }
}

TEST_F(BuildSiteTest, NeutralSiteGoesToTheCampWhoseFoodPassesTheFoundation) {
    DinoBuildComponent& site = MakeSite(CampType::Public);
    // Three units only fill the foundation and leave the site neutral. The 4th decides the owner,
    // so Camp3 takes the site although Camp2 brought most of the food.
    Deliver(site, 3, CampType::Camp2);
    EXPECT_EQ(site.CurLevel, 0);
    EXPECT_EQ(site.GetCampType(), CampType::Public);
    Deliver(site, 1, CampType::Camp3);
    EXPECT_EQ(site.CurLevel, 1);
    EXPECT_EQ(site.GetCampType(), CampType::Camp3);
    // The crossbow site follows the camp change.
    EXPECT_EQ(site.CannonBuildComponent->GetCampType(), CampType::Camp3);
}

TEST_F(BuildSiteTest, ASiteThatFallsBackToNoCampShowsItsNeutralModelColourAgain) {
    DinoBuildComponent& site = MakeSite(CampType::Public);
    DinoEntity* tower = site.GetTowerRender();
    ASSERT_NE(tower, nullptr);
    // Reads the renderers afresh on each call, so the same lambda can compare the colours before,
    // during and after ownership.
    auto mainColours = [tower] {
        std::vector<glm::vec4> colours;
        for (platform::Transform* model : tower->CachedTransform().Find("Tower")->Children()) {
            colours.push_back(model->GetGameObject().GetComponent<platform::MeshRenderer>()->Materials[0]);
        }
        return colours;
    };
    const std::vector<glm::vec4> neutral(7, glm::vec4(1.0f));  // the fixture model's own main colour
    EXPECT_EQ(mainColours(), neutral);
    const glm::vec4 camp3 = *MatManager::Instance().GetPlayerMat(CampType::Camp3);
    Deliver(site, 4, CampType::Camp3);
    ASSERT_EQ(site.GetCampType(), CampType::Camp3);
    EXPECT_EQ(mainColours(), std::vector<glm::vec4>(7, camp3));
    // Its food carried off, the site belongs to no camp and must not keep wearing Camp3's colour.
    site.ChangeBuildCount(-4);
    ASSERT_EQ(site.GetCampType(), CampType::Public);
    EXPECT_EQ(mainColours(), neutral);
}

TEST_F(BuildSiteTest, FullSiteKeepsItsCountButStillRefreshes) {
    DinoBuildComponent& site = MakeSite(CampType::Camp2);
    // 100 units exceed the room of 63, so the total stops at 63 instead of running past the last
    // step.
    site.GetTowerRender()->ChangeBuildCount(100, CampType::Camp2);
    EXPECT_EQ(site.CurbuildTotalCount, 63);
    EXPECT_TRUE(site.IsFull());
    EXPECT_EQ(site.CurLevel, 6);
    Run(1.0f);
    // No site can have level -5, so finding 6 here afterwards proves that a full site still runs
    // its refresh when the extra unit is turned away.
    site.OldLevel = -5;
    site.ChangeBuildCount(1);
    EXPECT_EQ(site.CurbuildTotalCount, 63);
    EXPECT_EQ(site.OldLevel, 6);  // recounted
    EXPECT_FALSE(site.GetTowerRender()->CanBuild());
}

TEST_F(BuildSiteTest, TwoLevelsInOneChangeRaiseTheTowerOnce) {
    CountingSite& site = MakeSite<CountingSite>(CampType::Camp2);
    // Taken before the delivery, so that only the entry added by the level change is counted.
    const std::size_t ranks = m_Actors.MaxLevels.size();
    // One call with 9 units jumps from level 0 to level 2, yet it must count as a single level-up
    // and report a single new maximum.
    site.GetTowerRender()->ChangeBuildCount(9, CampType::Camp2);
    EXPECT_EQ(site.CurLevel, 2);
    EXPECT_EQ(site.LevelUps, 1);
    EXPECT_EQ(m_Actors.MaxLevels.size(), ranks + 1);
    EXPECT_EQ(site.GetTowerRender()->CurrentState(), DinoState::DinoLevelUp);
}

TEST_F(BuildSiteTest, RemovingFoodFromAnUnbuiltSiteMakesItNeutralAndChecksTheCamp) {
    DinoBuildComponent& site = MakeSite(CampType::Camp2);
    Deliver(site, 2, CampType::Camp2);
    // The site never got past its foundation, so taking one of its two units costs Camp2 the site.
    // The remaining unit stays on the now neutral site.
    site.ChangeBuildCount(-1);
    EXPECT_EQ(site.GetCampType(), CampType::Public);
    EXPECT_EQ(site.CurbuildTotalCount, 1);
    EXPECT_EQ(m_Actors.DeathChecks, (std::vector<CampType>{CampType::Camp2}));
    EXPECT_EQ(DinoBuildManager::Instance().LastDinoBuild.Get(), &site.GetTowerRender()->CachedTransform());
}

TEST_F(BuildSiteTest, LosingTheLastSiteFailsThePlayerOnlyOutsideChampionships) {
    DinoBuildComponent& a = MakeSite(CampType::Camp2);
    DinoBuildComponent& b = MakeSite(CampType::Camp2, {30.0f, 0.0f, 0.0f});
    Deliver(a, 4, CampType::Camp2);
    Deliver(b, 4, CampType::Camp2);
    a.ChangeBuildCount(-1);
    EXPECT_TRUE(m_Actors.DeathChecks.empty());
    // Site b keeps its 4 units, so Camp2 still has a standing tower and no death check may follow.
    a.ChangeBuildCount(-3);  // level 1 -> 0, but b still stands
    EXPECT_TRUE(m_Actors.DeathChecks.empty());
    // Set before the last site falls: in a championship the site still turns neutral, but its camp
    // is not checked for defeat.
    Game::Instance().GameType = GameType::Championships;
    b.ChangeBuildCount(-4);
    EXPECT_TRUE(m_Actors.DeathChecks.empty());
    EXPECT_EQ(b.GetCampType(), CampType::Public);
}

TEST_F(BuildSiteTest, ClearDeathPlayerDinoEmptiesEverySiteOfTheCamp) {
    DinoBuildComponent& a = MakeSite(CampType::Camp2);
    DinoBuildComponent& b = MakeSite(CampType::Camp3, {30.0f, 0.0f, 0.0f});
    Deliver(a, 20, CampType::Camp2);
    Deliver(b, 5, CampType::Camp3);
    // Only sites of the given camp are emptied, so b must keep its 5 units and its owner is not
    // touched.
    DinoBuildManager::Instance().ClearDeathPlayerDino(CampType::Camp2);
    EXPECT_EQ(a.CurbuildTotalCount, 0);
    EXPECT_EQ(a.GetCampType(), CampType::Public);
    EXPECT_EQ(b.CurbuildTotalCount, 5);
    EXPECT_EQ(m_Actors.DeathChecks.back(), CampType::Camp2);
}

TEST_F(BuildSiteTest, TheCrossbowAppearsFromItsLevelAndGoesBelowIt) {
    DinoBuildComponent& site = MakeSite(CampType::Camp2);
    Deliver(site, 9, CampType::Camp2);  // level 2
    Frame(0.0f);
    EXPECT_TRUE(site.CannonBuildComponent->HasRender());
    // 9 - 1 = 8 units is the top of level 1, one below what the crossbow needs.
    site.ChangeBuildCount(-1);  // level 1
    Frame(0.0f);
    EXPECT_FALSE(site.CannonBuildComponent->HasRender());
    // Counts the shown entities as well, since the site dropping its reference would not prove
    // that the crossbow was hidden.
    EXPECT_EQ(CountShown(EntityLogicTypes::CrossbowEntity), 0);
}

TEST_F(BuildSiteTest, LocalCampAboveLevelOneTellsTheAds) {
    DinoBuildComponent& site = MakeSite(CampType::Camp1);
    Deliver(site, 4, CampType::Camp1);
    EXPECT_EQ(m_Ads.LevelUp2, 0);
    // 4 + 5 = 9 units reach level 2. The earlier 4 gave only level 1, which must not tell the ads.
    Deliver(site, 5, CampType::Camp1);
    EXPECT_GT(m_Ads.LevelUp2, 0);
}

TEST_F(BuildSiteTest, HammerTurnsOnlyWhileUnbuilt) {
    DinoBuildComponent& site = MakeSite(CampType::Camp2);
    site.Update(0.5f);
    EXPECT_NEAR(site.Hammer->LocalEulerAngles().y, 50.0f, 0.01f);
    Deliver(site, 4, CampType::Camp2);
    EXPECT_FALSE(site.HideNode->GetGameObject().ActiveSelf());
    // Another half second on a built site must leave the angle at the 50 degrees reached before.
    site.Update(0.5f);
    EXPECT_NEAR(site.Hammer->LocalEulerAngles().y, 50.0f, 0.01f);
}

TEST_F(BuildSiteTest, MissingBuildRowLogsAndLeavesNoTower) {
    // The index given to InitGameData selects this entry, so the row has to be in place before the
    // call. The id 7777 has no build row.
    m_Mode->Sites[m_SiteCount] = {CampType::Camp2, 7777};
    platform::GameObject& object = m_Scene.CreateChild("Broken");
    object.CreateChild("Circle");
    auto& site = object.AddComponent<DinoBuildComponent>();
    site.InitGameData(m_SiteCount++);
    Frame(0.0f);
    EXPECT_EQ(site.GetTowerRender(), nullptr);
    EXPECT_TRUE(m_Log.ContainsText("角色配置表数据 编号 '7777' 不存在"));
    site.ChangeBuildCount(3);  // no thresholds: nothing to crash on
    EXPECT_EQ(site.CurLevel, 0);
    // With no row to read, range and radius both answer 5.
    EXPECT_EQ(site.GetAttrackRange(), 5.0f);
    EXPECT_EQ(site.GetDinoRadius(), 5.0f);
}

}  // namespace
}  // namespace arena::testing
