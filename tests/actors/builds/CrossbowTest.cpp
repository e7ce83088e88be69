/*
 * Follows a crossbow from its locked state through unlocking, loading, aiming and firing to its
 * hiding with the site. ShownCrossbow raises a site with food until its crossbow appears; the
 * tests then feed the crossbow directly and read its state, its label and what it asked of
 * FakeActors. Target search and strokes run on time, so those tests wait with Run, while unlocking
 * happens within the call that brings the last food.
 */
#include "BuildsFixture.h"

#include "actors/builds/CrossbowEntity.h"
#include "entity/CrossbowEntityData.h"

namespace arena::testing {
namespace {

class CrossbowTest : public BuildsFixture {
protected:
    // A Camp2 site at level 2 with its (locked) crossbow shown.
    CrossbowEntity& ShownCrossbow(DinoBuildComponent*& site, const glm::vec3& position = glm::vec3(0.0f)) {
        // Handed back through the reference parameter, because tests also need the site in order
        // to change its food or hide the crossbow.
        site = &MakeSite(CampType::Camp2, position);
        // One food at a time, as players deliver: the rise through level 1 hands the camp to the crossbow site.
        for (int i = 0; i < 9; ++i) {
            // Nine is the smallest count that shows the crossbow:
            // HidingReleasesStoredFoodAndAFreshCrossbowIsLockedAgain takes one food away and the
            // crossbow goes.
            site->GetTowerRender()->ChangeBuildCount(1, CampType::Camp2);
        }
        // The show was only requested so far; this empty frame completes it, and GetRender has
        // something to return.
        Frame(0.0f);
        CrossbowEntity* crossbow = site->CannonBuildComponent->GetRender();
        EXPECT_NE(crossbow, nullptr);
        return *crossbow;
    }
    static std::string Label(CrossbowEntity& crossbow) { return crossbow.NeedCountLable->Text; }
};

TEST_F(CrossbowTest, UnlockCountsDownThenTheLastFoodUnlocksAndFills) {
    DinoBuildComponent* site = nullptr;
    CrossbowEntity& crossbow = ShownCrossbow(site);
    EXPECT_EQ(crossbow.CurrentState(), CrossbowState::CrossbowProduce);
    EXPECT_EQ(Label(crossbow), "0/3");
    EXPECT_FALSE(crossbow.CrossBow->GetGameObject().ActiveSelf());
    EXPECT_TRUE(crossbow._chassisNode->GetGameObject().ActiveSelf());
    // While more than one food is needed, a delivered food is consumed on arrival.
    EXPECT_TRUE(crossbow.HideCollider());
    EXPECT_EQ(crossbow.GetTarget(), &crossbow.CachedTransform());
    crossbow.ChangeBuildCount(1, CampType::Camp2);
    EXPECT_EQ(Label(crossbow), "1/3");
    crossbow.ChangeBuildCount(1, CampType::Camp2);
    EXPECT_EQ(Label(crossbow), "2/3");
    // With one food left to go, the next one is kept as ammunition: it is no longer consumed on
    // arrival, and its goal moves from the crossbow's own transform to the bullet node.
    EXPECT_FALSE(crossbow.HideCollider());
    EXPECT_EQ(crossbow.GetTarget(), crossbow._bulletNode);
    EXPECT_EQ(crossbow.CurrentState(), CrossbowState::CrossbowProduce);
    crossbow.ChangeBuildCount(1, CampType::Camp2);
    EXPECT_EQ(crossbow.CurrentState(), CrossbowState::CrossbowLoad);
    EXPECT_TRUE(crossbow.CrossBow->GetGameObject().ActiveSelf());
    EXPECT_FALSE(crossbow._chassisNode->GetGameObject().ActiveSelf());
    // The unlock asks once for the UnlockFill of row 101, which is 4.
    EXPECT_EQ(m_Actors.Produced, (std::vector<int>{4}));
    // Counted before the frame, since the unlock effect is only requested by now and appears when
    // the frame completes its show.
    const int effects = CountShown(EntityLogicTypes::Effect);
    Frame(0.0f);
    EXPECT_EQ(CountShown(EntityLogicTypes::Effect), effects + 1);
    // Later food is stored, not counted.
    crossbow.ChangeBuildCount(1, CampType::Camp2);
    EXPECT_EQ(Label(crossbow), "2/3");
    EXPECT_EQ(m_Actors.Produced.size(), 1u);
}

TEST_F(CrossbowTest, UnlockCountOneUnlocksOnTheFirstFood) {
    // Set before the crossbow is shown; row 102 needs one food where row 101 needs three.
    m_Mode->CrossbowId = 102;
    DinoBuildComponent* site = nullptr;
    CrossbowEntity& crossbow = ShownCrossbow(site);
    EXPECT_EQ(Label(crossbow), "0/1");
    // The first food is also the last one needed, so it is kept from the start.
    EXPECT_FALSE(crossbow.HideCollider());
    crossbow.ChangeBuildCount(1, CampType::Camp2);
    EXPECT_EQ(crossbow.CurrentState(), CrossbowState::CrossbowLoad);
    EXPECT_EQ(m_Actors.Produced, (std::vector<int>{4}));
}

TEST_F(CrossbowTest, TargetsOnlyBuiltRivalSitesAndFiresStoredFood) {
    DinoBuildComponent* site = nullptr;
    CrossbowEntity& crossbow = ShownCrossbow(site);
    DinoBuildComponent& own = MakeSite(CampType::Camp2, {5.0f, 0.0f, 0.0f});
    DinoBuildComponent& unbuilt = MakeSite(CampType::Camp3, {6.0f, 0.0f, 0.0f});
    DinoBuildComponent& neutral = MakeSite(CampType::Public, {7.0f, 0.0f, 0.0f});
    // Three sites that must not be aimed at, all well within the range of 30: one of the own camp,
    // one with 2 foods where 3 are needed to build, and a neutral one.
    own.ChangeBuildCount(20);
    unbuilt.ChangeBuildCount(2);
    neutral.CurbuildTotalCount = 10;
    crossbow.ChangeBuildCount(3, CampType::Camp2);  // unlocks (UnlockCount 3 -> 0 is not reached: fill on <2)
    crossbow.ChangeBuildCount(1, CampType::Camp2);
    ASSERT_NE(crossbow.CurrentState(), CrossbowState::CrossbowProduce);
    Entity* food = ShowTarget(crossbow.CachedTransform().Position());
    // A crossbow without stored food does not search, so an empty Target would prove nothing
    // unless food is stored first.
    crossbow.AddStoredFood(food);
    Run(1.0f);
    EXPECT_EQ(crossbow.Target, nullptr);
    EXPECT_TRUE(m_Actors.Fired.empty());

    DinoBuildComponent& rival = MakeSite(CampType::Camp4, {8.0f, 0.0f, 0.0f});
    rival.ChangeBuildCount(4);
    Entity* second = ShowTarget(crossbow.CachedTransform().Position());
    crossbow.AddStoredFood(second);
    // Found within a search period; the empty launcher strokes once, then the next load takes stored food.
    Run(3.0f);
    EXPECT_EQ(crossbow.Target, &rival);
    ASSERT_FALSE(m_Actors.Fired.empty());
    // The power of row 101.
    EXPECT_EQ(m_Actors.Fired.front().second, 2);
}

TEST_F(CrossbowTest, WithoutStoredFoodItKeepsItsTargetButStopsSearching) {
    DinoBuildComponent* site = nullptr;
    CrossbowEntity& crossbow = ShownCrossbow(site);
    DinoBuildComponent& rival = MakeSite(CampType::Camp4, {8.0f, 0.0f, 0.0f});
    rival.ChangeBuildCount(4);
    crossbow.ChangeBuildCount(2, CampType::Camp2);
    crossbow.ChangeBuildCount(1, CampType::Camp2);
    crossbow.AddStoredFood(ShowTarget(crossbow.CachedTransform().Position()));
    Run(0.6f);
    ASSERT_EQ(crossbow.Target, &rival);
    Run(2.5f);  // an empty stroke, then the stored food is loaded and fired
    // Checked first, because the target is kept only while no food is stored.
    EXPECT_TRUE(crossbow.CachedFoods.empty());
    // Takes the rival back to 0 foods, so it would no longer qualify if a search took place.
    rival.ChangeBuildCount(-4);
    Run(2.0f);
    EXPECT_EQ(crossbow.Target, &rival);  // not searched again while empty
    for (int i = 0; i < 4; ++i) {
        rival.GetTowerRender()->ChangeBuildCount(1, CampType::Camp4);
    }
    // Earlier shots are counted off, so that the check below sees only the food stored from here
    // on.
    const std::size_t shots = m_Actors.Fired.size();
    Entity* stored = ShowTarget(crossbow.CachedTransform().Position());
    crossbow.AddStoredFood(stored);
    Run(2.5f);
    // The one stored food, at the crossbow's power; the strokes after it are empty.
    ASSERT_EQ(m_Actors.Fired.size(), shots + 1);
    EXPECT_EQ(m_Actors.Fired.back(), std::make_pair(stored, 2));
    EXPECT_EQ(crossbow.Target, &rival);
}

TEST_F(CrossbowTest, AHideWhileTheCrossbowIsStillShowingLeavesNone) {
    DinoBuildComponent& site = MakeSite(CampType::Camp2);
    // Written straight into the fields, so the site counts as grown without any step of growth
    // asking for a crossbow by itself.
    site.CurbuildTotalCount = 9;
    site.CurLevel = 2;
    CannonBuildComponent& cannon = *site.CannonBuildComponent;
    cannon.ShowRender();
    // Comes before any frame, while the show is still pending; a hide that only removed an
    // existing crossbow would let this one appear later.
    cannon.HideRender();
    Frame(0.0f);
    EXPECT_FALSE(cannon.HasRender());
    EXPECT_EQ(CountShown(EntityLogicTypes::CrossbowEntity), 0);
    // A fresh show afterwards works.
    cannon.ShowRender();
    Frame(0.0f);
    EXPECT_TRUE(cannon.HasRender());
}

TEST_F(CrossbowTest, HidingReleasesStoredFoodAndAFreshCrossbowIsLockedAgain) {
    DinoBuildComponent* site = nullptr;
    CrossbowEntity& crossbow = ShownCrossbow(site);
    crossbow.ChangeBuildCount(2, CampType::Camp2);
    crossbow.ChangeBuildCount(1, CampType::Camp2);
    Entity* food = ShowTarget(crossbow.CachedTransform().Position());
    crossbow.AddStoredFood(food);
    site->ChangeBuildCount(-1);  // below the show level
    // Stored food is let go, not lost with the crossbow.
    EXPECT_EQ(m_Actors.Dropped, (std::vector<Entity*>{food}));
    site->ChangeBuildCount(1);
    Frame(0.0f);
    // Fetched again, because the earlier reference belongs to the hidden crossbow. Unlock progress
    // is not carried over, so the label starts at 0/3.
    CrossbowEntity* fresh = site->CannonBuildComponent->GetRender();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->CurrentState(), CrossbowState::CrossbowProduce);
    EXPECT_EQ(Label(*fresh), "0/3");
}

TEST_F(CrossbowTest, CannonManagerListsSitesThatShowACrossbow) {
    DinoBuildComponent* site = nullptr;
    ShownCrossbow(site);
    DinoBuildComponent& bare = MakeSite(CampType::Camp2, {20.0f, 0.0f, 0.0f});
    CannonBuildManager& manager = CannonBuildManager::Instance();
    // The site without a crossbow is put first, so the results below show that it is skipped and
    // not merely that the first entry is returned.
    manager.SaveCannonComponent({bare.CannonBuildComponent, site->CannonBuildComponent});
    EXPECT_TRUE(manager.HasCampTypeCannon(CampType::Camp2));
    EXPECT_FALSE(manager.HasCampTypeCannon(CampType::Camp3));
    EXPECT_EQ(manager.GetCanUnlockCannon(CampType::Camp2), site->CannonBuildComponent);
    EXPECT_EQ(manager.GetCanUpgradeCannon(CampType::Camp2), site->CannonBuildComponent);
    manager.ClearAllCached();
    EXPECT_FALSE(manager.HasCampTypeCannon(CampType::Camp2));
}

}  // namespace
}  // namespace arena::testing
