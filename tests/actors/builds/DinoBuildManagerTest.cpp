/*
 * Checks the manager's searches over the building sites: the best rival tower in range, the first
 * site of a camp, upgrade and unlock candidates, and the highest level a camp holds. Many answers
 * depend on list order, which starts as the order of creation and is re-sorted by Update only
 * while the match is in play. The last tests cover random points around a site and the
 * registration that lets the level reader fill the list and the match clear empty it.
 */
#include "../../support/MatchFakes.h"
#include "BuildsFixture.h"

namespace arena::testing {
namespace {

using BuildManagerTest = BuildsFixture;

// Each site rules out one reason for being chosen. The asker's own site is level 4, the unbuilt
// one level 0, and the far one level 5 but 50 units away. That leaves low at level 1 and high at
// level 2.
TEST_F(BuildManagerTest, RangetTowerSkipsUnbuiltNeutralAndOwnSitesAndPrefersHigherLevels) {
    DinoBuildManager& manager = DinoBuildManager::Instance();
    DinoBuildComponent& own = MakeSite(CampType::Camp1, {1.0f, 0.0f, 0.0f});
    DinoBuildComponent& unbuilt = MakeSite(CampType::Camp2, {2.0f, 0.0f, 0.0f});
    DinoBuildComponent& neutral = MakeSite(CampType::Public, {3.0f, 0.0f, 0.0f});
    DinoBuildComponent& low = MakeSite(CampType::Camp3, {4.0f, 0.0f, 0.0f});
    DinoBuildComponent& high = MakeSite(CampType::Camp4, {5.0f, 0.0f, 0.0f});
    DinoBuildComponent& far = MakeSite(CampType::Camp5, {50.0f, 0.0f, 0.0f});
    own.ChangeBuildCount(30);
    unbuilt.ChangeBuildCount(2);
    // Written straight to the field, because ChangeBuildCount would also refresh the site.
    neutral.CurbuildTotalCount = 20;  // food on a neutral site (not reachable by play, but must be ignored)
    low.ChangeBuildCount(4);
    high.ChangeBuildCount(9);
    far.ChangeBuildCount(40);
    EXPECT_EQ(manager.GetRangetTower({0.0f, 0.0f, 0.0f}, 10.0f, CampType::Camp1), &high);
    // A range of 4.5 reaches low at 4 but not high at 5. At 2.5 only the asker's own site and the
    // unbuilt one remain, so the answer is null.
    EXPECT_EQ(manager.GetRangetTower({0.0f, 0.0f, 0.0f}, 4.5f, CampType::Camp1), &low);
    EXPECT_EQ(manager.GetRangetTower({0.0f, 0.0f, 0.0f}, 2.5f, CampType::Camp1), nullptr);
    // Any level counts for the near search, the first in list order wins.
    EXPECT_EQ(manager.GetRangetNearTower({0.0f, 0.0f, 0.0f}, 10.0f, CampType::Camp1), &unbuilt);
}

TEST_F(BuildManagerTest, EqualLevelsGoToTheSiteWithMoreFoodAfterTheResort) {
    DinoBuildManager& manager = DinoBuildManager::Instance();
    DinoBuildComponent& a = MakeSite(CampType::Camp2, {1.0f, 0.0f, 0.0f});
    DinoBuildComponent& b = MakeSite(CampType::Camp3, {2.0f, 0.0f, 0.0f});
    a.ChangeBuildCount(4);
    b.ChangeBuildCount(6);
    // 4 and 6 units are both level 1, and the search itself does not compare food, so the site
    // earlier in the list wins until a re-sort.
    EXPECT_EQ(manager.GetRangetTower({}, 10.0f, CampType::Camp1), &a);
    Game::Instance().State = GameState::Loaded;
    Run(0.5f);  // no re-sort outside play
    EXPECT_EQ(manager.DinoComponents.front(), &a);
    Game::Instance().State = GameState::Start;
    // Restarts the refresh timing, so the order must survive the first 0.1 s step and change by
    // the end of the second.
    manager.rankRefreshIntervalAdd = 0.0f;
    manager.Update(0.1f);
    EXPECT_EQ(manager.DinoComponents.front(), &a);
    manager.Update(0.1f);
    EXPECT_EQ(manager.DinoComponents.front(), &b);
    EXPECT_EQ(manager.GetRangetTower({}, 10.0f, CampType::Camp1), &b);
    EXPECT_EQ(manager.GetCanUpGradeBuild(CampType::Camp3), &b);
}

TEST_F(BuildManagerTest, CampQueriesAnswerTheFirstSiteOrTheirDefaults) {
    DinoBuildManager& manager = DinoBuildManager::Instance();
    DinoBuildComponent& a = MakeSite(CampType::Camp2, {10.0f, 0.0f, 0.0f});
    DinoBuildComponent& b = MakeSite(CampType::Camp2, {20.0f, 0.0f, 0.0f});
    MakeSite(CampType::Public, {30.0f, 0.0f, 0.0f});
    b.ChangeBuildCount(9);
    EXPECT_EQ(manager.GetSameCampPos(CampType::Camp2), glm::vec3(10.0f, 0.0f, 0.0f));
    // A camp without sites gets the zero vector, which cannot be told apart from a site standing
    // at the origin.
    EXPECT_EQ(manager.GetSameCampPos(CampType::Camp6), glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(manager.GetDinoRadius(CampType::Camp2), 4.0f);
    EXPECT_FLOAT_EQ(manager.GetDinoRadius(CampType::Camp6), 5.0f);
    EXPECT_TRUE(manager.HasUpGradeBuild(CampType::Camp2));
    EXPECT_FALSE(manager.HasUpGradeBuild(CampType::Camp3));
    EXPECT_EQ(manager.GetMaxDinoLevelInCamp(CampType::Camp2), 2);
    EXPECT_EQ(manager.GetMaxDinoLevelInCamp(CampType::Camp3), 0);
    EXPECT_FALSE(manager.CurDinoIsMaxLevelInCamp(1, CampType::Camp2));
    EXPECT_TRUE(manager.CurDinoIsMaxLevelInCamp(2, CampType::Camp2));
    // Camp3 has no site, so its highest level counts as 0 and a level 0 tower already matches it.
    EXPECT_TRUE(manager.CurDinoIsMaxLevelInCamp(0, CampType::Camp3));
    EXPECT_TRUE(manager.CanUnlockBuild());
    EXPECT_EQ(manager.GetCanUnlockBuild()->GetCampType(), CampType::Public);
    // The fixture's record is a fresh one, still in the guide, which lifts the point off the ground.
    const glm::vec3 near = manager.GetSameCampPlayerPos(CampType::Camp2, 3.0f);
    const glm::vec3 site = a.GetTransform().Position();
    // Measured on the ground plane only, because the height differs during the guide.
    EXPECT_NEAR(glm::distance(glm::vec2(near.x, near.z), glm::vec2(site.x, site.z)), 3.0f, 1e-4f);
    manager.ClearAllCached();
    EXPECT_TRUE(manager.DinoComponents.empty());
    EXPECT_FALSE(manager.CanUnlockBuild());
}

TEST_F(BuildManagerTest, CirclePointsLieOnTheRangeAroundTheSite) {
    DinoBuildComponent& site = MakeSite(CampType::Camp2, {10.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(site.GetAttrackRange(), 8.0f);
    for (int i = 0; i < 50; ++i) {
        const glm::vec3 p = site.GetearRandomPos();
        const float d = glm::distance(p, site.GetTransform().Position());
        // Either the point lies on the circle of radius 8 or it is exactly the site's own
        // position, so a distance of 0 is an accepted answer.
        EXPECT_TRUE(std::abs(d - 8.0f) < 1e-4f || d == 0.0f) << d;
        EXPECT_FLOAT_EQ(p.y, 0.0f);
    }
}

TEST_F(BuildManagerTest, RegistersWithTheLevelReaderAndTheClearOrder) {
    RegisterBuildManagers();
    DinoBuildComponent& site = MakeSite(CampType::Camp2);
    // Empties the list first, so the single entry found below can only have come through the level
    // reader.
    DinoBuildManager::Instance().ClearAllCached();
    LevelReader::Instance().SaveDinoComponents({&site});
    EXPECT_EQ(DinoBuildManager::Instance().DinoComponents.size(), 1u);
    MatchManagers& managers = MatchManagers::Instance();
    EXPECT_TRUE(managers.HasClear(MatchManagers::ClearSlot::DinoBuildManager));
    // This test registers only the build managers itself, so the other clear slots are connected
    // before ClearAll runs.
    ConnectRemainingClears(managers);
    managers.ClearAll();
    EXPECT_TRUE(DinoBuildManager::Instance().DinoComponents.empty());
}

}  // namespace
}  // namespace arena::testing
