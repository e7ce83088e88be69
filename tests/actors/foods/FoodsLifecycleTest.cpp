/*
 * Follows a food through its states, from being shown over carrying, flights into sites, falls and
 * missile shots until it hides or lies free again. Most tests show a free food, take it off the
 * free list if someone is to hold it, hand the next state its data by name, and then change the
 * state. The data has to be set before the change, because the state starts working with it at
 * once. FramesWhile then counts how long the state lasts, and Drop prepares a food falling from a
 * stack.
 */
#include <cmath>
#include <cstdlib>
#include <string>

#include <glm/geometric.hpp>

#include "FoodsFixture.h"
#include "actors/foods/FoodsFallWithPhysics.h"
#include "platform/scene/Rigidbody.h"

namespace arena::testing {
namespace {

class FoodsLifecycleTest : public FoodsFixture {
protected:
    // A bare transform that serves as a carrier's hand or a fire point. The level scene owns it.
    platform::Transform& MakeNode(const glm::vec3& position) {
        platform::GameObject& node = m_Level->CreateGameObject("Node");
        node.GetTransform().SetPosition(position);
        return node.GetTransform();
    }
    static int FreeCount() { return static_cast<int>(FoodsManager::Instance().FoodsLogics.size()); }
    // Compares addresses, so it tells whether this very logic is listed, not one that merely looks
    // alike.
    static bool InFreeList(const FoodsLogic* logic) {
        const auto& list = FoodsManager::Instance().FoodsLogics;
        return std::find(list.begin(), list.end(), logic) != list.end();
    }
    // Frames until the food leaves state or hides; -1 when neither happens within limit frames.
    int FramesWhile(FoodsEntity* food, FoodsState state, int limit) {
        // Counting starts at 1 because the check follows the frame; the result times Dt is thus
        // the time spent in the state. Available is asked first, so that a food hidden in the last
        // frame also ends the count.
        for (int i = 1; i <= limit; ++i) {
            Frame();
            if (!food->Available() || food->CurrentState() != state) {
                return i;
            }
        }
        return -1;
    }
};

TEST_F(FoodsLifecycleTest, OnlyFreeFoodCanBeCollected) {
    FoodsEntity* food = ShowFreeFood(glm::vec3(1.0f, 0.0f, 1.0f));
    ASSERT_NE(food, nullptr);
    EXPECT_EQ(food->CurrentState(), FoodsState::FoodsProduce);
    EXPECT_TRUE(food->CanUse());
    EXPECT_TRUE(food->GetCollider()->Enabled());
    EXPECT_TRUE(food->GetCollider()->IsTrigger());
    for (FoodsState state : {FoodsState::FoodsSynthesis, FoodsState::FoodsFill, FoodsState::FoodsOnBack}) {
        food->ChangeState(state);
        EXPECT_FALSE(food->CanUse()) << ToString(state);
    }
    food->ChangeState(FoodsState::FoodsOnGround);
    EXPECT_TRUE(food->CanUse());
    // The state still allows collecting at this point, so the refusal that follows comes from the
    // hide alone.
    food->HideSelf();
    EXPECT_FALSE(food->CanUse());
}

TEST_F(FoodsLifecycleTest, LookComesFromTheFoodsTable) {
    // Set before the food is created, because Create picks the look for a free food from the
    // player's skin.
    m_User.SetPlayerFoodsSkinID(20004);
    FoodsEntity* food = ShowFreeFood(glm::vec3(0.0f));
    ASSERT_NE(food, nullptr);
    EXPECT_EQ(food->Logic()->GetEntityId(), 20004);
    EXPECT_FLOAT_EQ(food->Logic()->GetHeight(), 0.45f);
    EXPECT_FALSE(food->Logic()->UsePublicMat);

    // No row has this id. The logic is still created, but it logs the missing data and falls back
    // to the default height.
    FoodsLogic* missing = FoodsLogic::Create(glm::vec3(0.0f), CampType::Camp2, 77777);
    EXPECT_TRUE(m_Log.ContainsText(" data is empty"));
    EXPECT_FLOAT_EQ(missing->GetHeight(), FoodsLogic::DefaultHeight);
}

TEST_F(FoodsLifecycleTest, FoodOffTheWalkableGroundGoesAtOnce) {
    // The ground ends at x = 20, so this point has no walkable ground beneath it.
    FoodsLogic* logic = FoodsLogic::Create(glm::vec3(35.0f, 0.0f, 0.0f));
    FoodsManager::Instance().AddFoodLogic(logic);
    Frame();  // shown
    Frame();  // first check
    EXPECT_EQ(FreeCount(), 0);
    EXPECT_TRUE(ShownFoods().empty());
}

TEST_F(FoodsLifecycleTest, ArcOntoTheCarriersStackSettlesInItsSlot) {
    FoodsEntity* food = ShowFreeFood(glm::vec3(0.0f, 0.0f, 0.0f));
    ASSERT_NE(food, nullptr);
    platform::Transform& hand = MakeNode(glm::vec3(4.0f, 1.5f, 0.0f));
    // A carried food must not stay on the free list, where it would still count as lying on the
    // ground.
    food->Logic()->RemoveAtManager();
    food->Logic()->RefreshSortIndex(2);
    food->SetFsmData("HandNode", &hand);
    food->ChangeState(FoodsState::FoodsMoveBack);
    EXPECT_FALSE(food->GetCollider()->Enabled());
    // A place in the stack is 0.5 m high, so index 2 lies 2 * 0.5 = 1 m above the hand, at y =
    // 2.5.
    const glm::vec3 slot = hand.Position() + glm::vec3(0.0f, 0.5f * 2.0f, 0.0f);

    float highest = 0.0f;
    const int frames = FramesWhile(food, FoodsState::FoodsMoveBack, 120);
    // 0.5 s of flight ending 0.1 s early.
    EXPECT_NEAR(frames * Dt, 0.4f, 2.0f * Dt);
    EXPECT_EQ(food->CurrentState(), FoodsState::FoodsOnBack);
    // Six frames are the 0.1 s by which the flight ended early; after them the food must have
    // settled in its slot.
    for (int i = 0; i < 6; ++i) {
        Frame();
        highest = std::max(highest, food->CachedTransform().Position().y);
    }
    EXPECT_LT(glm::distance(food->CachedTransform().Position(), slot), 1e-3f);
    // The slot moves with the carrier and the food follows it exactly.
    hand.SetPosition(glm::vec3(-3.0f, 1.5f, 2.0f));
    Frame();
    EXPECT_LT(glm::distance(food->CachedTransform().Position(), hand.Position() + glm::vec3(0, 1, 0)), 1e-3f);
    Run(0.3f);
    EXPECT_FLOAT_EQ(food->CachedTransform().LocalScale().x, 1.0f) << "the arrival punch ends at scale 1";
}

TEST_F(FoodsLifecycleTest, ArcIntoATowerCountsOnceAndConsumesTheFood) {
    FakeSite site(*m_Level, glm::vec3(6.0f, 0.0f, 0.0f), CampType::Camp3);
    FoodsEntity* food = ShowFreeFood(glm::vec3(0.0f));
    ASSERT_NE(food, nullptr);
    food->Logic()->RemoveAtManager();
    food->SetCampType(CampType::Camp2);
    // Passed as an IBuild pointer rather than a FakeSite pointer, because the states know sites by
    // that interface.
    food->SetFsmData("Ibuild", static_cast<IBuild*>(&site));
    food->ChangeState(FoodsState::FooosMoveTarget);
    const int frames = FramesWhile(food, FoodsState::FooosMoveTarget, 120);
    // The tuned 0.3 s less 0.1 s makes 0.2 s, or 12 frames.
    EXPECT_NEAR(frames * Dt, 0.3f - 0.1f, 2.0f * Dt);
    EXPECT_FALSE(food->Available());
    ASSERT_EQ(site.Counts.size(), 1u);
    EXPECT_EQ(site.Counts[0].first, 1);
    // The count goes to the camp of the food, Camp2, and not to that of the site, Camp3.
    EXPECT_EQ(site.Counts[0].second, CampType::Camp2);
}

TEST_F(FoodsLifecycleTest, ArcIntoACrossbowStoreRestsOnItsHandNode) {
    FakeSite site(*m_Level, glm::vec3(-6.0f, 0.0f, 3.0f));
    site.Consumes = false;
    FoodsEntity* food = ShowFreeFood(glm::vec3(0.0f));
    ASSERT_NE(food, nullptr);
    food->SetFsmData("Ibuild", static_cast<IBuild*>(&site));
    food->ChangeState(FoodsState::FoodsMoveBuild);
    const int frames = FramesWhile(food, FoodsState::FoodsMoveBuild, 120);
    // Unlike the two arcs above, this one lasts its full tuned time: 0.35 s, or 21 frames.
    EXPECT_NEAR(frames * Dt, 0.35f, 2.0f * Dt);
    EXPECT_EQ(food->CurrentState(), FoodsState::FoodsOnBuild);
    ASSERT_EQ(site.Counts.size(), 1u);
    // A stored food is both counted and handed to the site, whereas the tower used it up.
    ASSERT_EQ(site.Stored.size(), 1u);
    Frame();
    EXPECT_LT(glm::distance(food->CachedTransform().Position(), site.Hand->Position()), 1e-4f);
    EXPECT_NEAR(food->CachedTransform().EulerAngles().y, 90.0f, 1e-2f);

    // Settled, it keeps to the node when either of the two is moved.
    Frame();
    site.Hand->SetPosition(site.Hand->Position() + glm::vec3(0.0f, 0.0f, 2.0f));
    Frame();
    EXPECT_LT(glm::distance(food->CachedTransform().Position(), site.Hand->Position()), 1e-4f);
    food->CachedTransform().SetPosition(glm::vec3(9.0f, 9.0f, 9.0f));  // knocked by someone else
    Frame();
    EXPECT_LT(glm::distance(food->CachedTransform().Position(), site.Hand->Position()), 1e-4f);
}

TEST_F(FoodsLifecycleTest, ATowerThatLosesItsTargetMidFlightEatsNothing) {
    FakeSite site(*m_Level, glm::vec3(6.0f, 0.0f, 0.0f));
    FoodsEntity* food = ShowFreeFood(glm::vec3(0.0f));
    ASSERT_NE(food, nullptr);
    food->SetFsmData("Ibuild", static_cast<IBuild*>(&site));
    food->ChangeState(FoodsState::FooosMoveTarget);
    Frame();
    // Taken away between two frames, so the food meets the missing target in the middle of its
    // arc. It must hide without reporting a count.
    site.Target = nullptr;
    Frame();
    EXPECT_FALSE(food->Available());
    EXPECT_TRUE(site.Counts.empty());
}

TEST_F(FoodsLifecycleTest, SiteBoundFoodTakesTheSitesCampAndLook) {
    FakeSite mine(*m_Level, glm::vec3(3.0f, 0.0f, 3.0f), CampType::Camp1);
    FakeSite theirs(*m_Level, glm::vec3(-3.0f, 0.0f, 3.0f), CampType::Camp4);
    // The chosen skin goes to the Camp1 site, which counts as the local player's. The Camp4 site
    // gets the default look.
    m_User.SetPlayerFoodsSkinID(20005);
    FoodsLogic* a = FoodsLogic::Create(glm::vec3(3.0f, 0.0f, 3.0f), &mine);
    FoodsLogic* b = FoodsLogic::Create(glm::vec3(-3.0f, 0.0f, 3.0f), &theirs);
    // Neither logic was added to the free list; food made for a site is shown without that and
    // settles on the site by itself.
    Frame();
    EXPECT_EQ(a->GetEntityId(), 20005);
    EXPECT_EQ(b->GetEntityId(), DataManager::Instance().FoodsDefaultID);
    FoodsEntity* food = FoodOf(b);
    ASSERT_NE(food, nullptr);
    EXPECT_EQ(food->CurrentState(), FoodsState::FoodsOnBuild);
    EXPECT_EQ(food->GetCampType(), CampType::Camp4);
    EXPECT_EQ(theirs.Stored.size(), 1u);
}

TEST_F(FoodsLifecycleTest, SiteWithoutRenderDropsItsFood) {
    FakeSite site(*m_Level, glm::vec3(3.0f, 0.0f, 3.0f), CampType::Camp1);
    site.Render = false;
    FoodsLogic* logic = FoodsLogic::Create(glm::vec3(3.0f, 2.0f, 3.0f), &site);
    Frame();
    FoodsEntity* food = FoodOf(logic);
    ASSERT_NE(food, nullptr);
    // With nothing to rest on, the food goes straight into its fall and is not given to the site.
    EXPECT_EQ(food->CurrentState(), FoodsState::FoodsFall);
    EXPECT_TRUE(site.Stored.empty());
}

// A food dropped from a carried stack at some height.
class FoodsFallTest : public FoodsLifecycleTest {
protected:
    // Shows the food on the ground below the point, where there is walkable ground, and lifts it
    // afterwards. Camp, index and position must all be set before the change to FoodsFall, since
    // the fall clears the camp to Public and takes its push and spin from the index.
    FoodsEntity* Drop(CampType camp, int sortIndex, const glm::vec3& from) {
        FoodsEntity* food = ShowFreeFood(glm::vec3(from.x, 0.0f, from.z));
        if (food == nullptr) {
            return nullptr;
        }
        food->Logic()->RemoveAtManager();
        food->ChangeState(FoodsState::FoodsSynthesis);  // off the ground, as in a stack
        food->SetCampType(camp);
        food->Logic()->RefreshSortIndex(sortIndex);
        food->CachedTransform().SetPosition(from);
        food->ChangeState(FoodsState::FoodsFall);
        return food;
    }
};

TEST_F(FoodsFallTest, LocalCampFoodLandsAndLiesFreeAgain) {
    FoodsEntity* food = Drop(CampType::Camp1, 0, glm::vec3(2.0f, 3.0f, 2.0f));
    ASSERT_NE(food, nullptr);
    // The camp is cleared on entering the fall, not on landing. The collider turns solid and a
    // body is added in the same step, so the floor can stop the food.
    EXPECT_EQ(food->GetCampType(), CampType::Public);
    EXPECT_FALSE(food->GetCollider()->IsTrigger());
    EXPECT_NE(food->GetGameObject().GetComponent<platform::Rigidbody>(), nullptr);
    EXPECT_EQ(food->GetGameObject().Layer(), platform::PhysicsLayers::SimulatedPhysics);

    // 600 frames are 10 s, longer than the 8 s limit on a fall, so -1 would mean that the state
    // never ended.
    const int frames = FramesWhile(food, FoodsState::FoodsFall, 600);
    ASSERT_GT(frames, 0);
    // Gravity brings it down from 3 m well before the 8 s limit.
    EXPECT_LT(frames * Dt, 1.5f);
    ASSERT_TRUE(food->Available());
    EXPECT_EQ(food->CurrentState(), FoodsState::FoodsOnGround);
    const glm::vec3 landed = food->CachedTransform().Position();
    EXPECT_LE(landed.y, FoodsFallWithPhysics::LandHeight);
    EXPECT_NEAR(landed.x, 2.0f, 0.05f);
    // The body and the physics layer belong to the fall alone. Both must be undone on landing, or
    // the food would go on moving as a loose body.
    EXPECT_EQ(food->GetGameObject().GetComponent<platform::Rigidbody>(), nullptr);
    EXPECT_EQ(food->GetGameObject().Layer(), platform::PhysicsLayers::Foods);
    EXPECT_TRUE(InFreeList(food->Logic()));
    EXPECT_FALSE(food->GetCollider()->Enabled()) << "collectable only after a second";
    // The extra frame puts the check just past the second rather than right on it.
    Run(1.0f + Dt);
    EXPECT_TRUE(food->GetCollider()->Enabled());
    EXPECT_TRUE(food->GetCollider()->IsTrigger());
    // The logic's remembered position must match the place where the food came to rest, not the
    // one where it was first shown.
    EXPECT_LT(glm::distance(food->Logic()->CachedPos, food->CachedTransform().Position()), 1e-4f);
    EXPECT_TRUE(food->CanUse());
}

TEST_F(FoodsFallTest, RivalCampFoodIsReplacedByAFreshPublicFood) {
    m_User.SetPlayerFoodsSkinID(20006);
    FoodsEntity* food = Drop(CampType::Camp3, 0, glm::vec3(-2.0f, 2.0f, 1.0f));
    ASSERT_NE(food, nullptr);
    ASSERT_GT(FramesWhile(food, FoodsState::FoodsFall, 600), 0);
    EXPECT_FALSE(food->Available());
    // The rival food is hidden, and a new logic, with the player's skin and no camp, takes its
    // place on the free list. Its entity appears in the next frame.
    ASSERT_EQ(FreeCount(), 1);
    FoodsLogic* fresh = FoodsManager::Instance().FoodsLogics.front();
    EXPECT_EQ(fresh->GetCampType(), CampType::Public);
    EXPECT_EQ(fresh->GetEntityId(), 20006);
    EXPECT_NEAR(fresh->CachedPos.x, -2.0f, 0.05f);
    Frame();
    FoodsEntity* replacement = FoodOf(fresh);
    ASSERT_NE(replacement, nullptr);
    EXPECT_EQ(replacement->CurrentState(), FoodsState::FoodsProduce);
}

TEST_F(FoodsFallTest, FoodsHigherInTheStackSpinAndFlyFarther) {
    struct Case {
        int Index;
        float Push;
    };
    // The push grows by 0.1 m/s for each place, so index 5 gives 0.5, and the spin in radians per
    // second equals the index. The lowest food drops straight down.
    for (const Case c : {Case{0, 0.0f}, Case{5, 0.5f}}) {
        FoodsEntity* food = Drop(CampType::Camp1, c.Index, glm::vec3(0.0f, 6.0f, 0.0f));
        ASSERT_NE(food, nullptr);
        const glm::vec3 forward = food->CachedTransform().Forward();
        // Steps physics alone, not a whole frame, so the velocities are read right after the
        // launch.
        m_Sync.Step(platform::PhysicsWorld::FixedStep);
        const auto* body = food->GetGameObject().GetComponent<platform::Rigidbody>();
        ASSERT_NE(body, nullptr);
        // Leaves out the vertical part, to which gravity has already added in that one step.
        const glm::vec3 flat(body->Velocity.x, 0.0f, body->Velocity.z);
        EXPECT_NEAR(glm::length(flat), c.Push, 0.02f) << "index " << c.Index;
        // With no push the vector is close to zero and has no usable direction, so normalising it
        // would mean nothing.
        if (c.Push > 0.0f) {
            EXPECT_GT(glm::dot(glm::normalize(flat), glm::normalize(glm::vec3(forward.x, 0.0f, forward.z))), 0.99f);
        }
        EXPECT_NEAR(glm::length(body->AngularVelocity), static_cast<float>(c.Index), 0.1f) << "index " << c.Index;
        food->HideSelf();
        Frame();
    }
}

TEST_F(FoodsFallTest, AFallEndsAfterEightSecondsEvenWithoutLanding) {
    FoodsEntity* food = Drop(CampType::Camp1, 0, glm::vec3(1.0f, 3.0f, 1.0f));
    ASSERT_NE(food, nullptr);
    // Held up by a kinematic body so it never reaches the ground.
    auto* body = food->GetGameObject().GetComponent<platform::Rigidbody>();
    body->IsKinematic = true;
    // A kinematic body ignores gravity, so only the time limit can end this fall. 1200 frames are
    // 20 s, well beyond its 8 s.
    const int frames = FramesWhile(food, FoodsState::FoodsFall, 1200);
    EXPECT_NEAR(frames * Dt, FoodsFallWithPhysics::FallTime, 2.0f * Dt);
    EXPECT_EQ(food->CurrentState(), FoodsState::FoodsOnGround);
}

TEST_F(FoodsLifecycleTest, HiddenFoodComesBackCleanFromThePool) {
    FoodsEntity* food = ShowFreeFood(glm::vec3(1.0f, 0.0f, 1.0f));
    ASSERT_NE(food, nullptr);
    food->CachedTransform().SetPosition(glm::vec3(1.0f, 2.0f, 1.0f));
    food->ChangeState(FoodsState::FoodsFall);
    // Hidden in the middle of a fall, the food has to lose its body and get its own layer back
    // within this call, or the next user of the pooled instance would start with them.
    food->HideSelf();
    EXPECT_EQ(food->GetGameObject().GetComponent<platform::Rigidbody>(), nullptr);
    EXPECT_EQ(food->GetGameObject().Layer(), platform::PhysicsLayers::Foods);
    FoodsEntity* again = ShowFreeFood(glm::vec3(-1.0f, 0.0f, -1.0f));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->CurrentState(), FoodsState::FoodsProduce);
    EXPECT_TRUE(again->GetCollider()->IsTrigger());
    EXPECT_TRUE(again->GetCollider()->Enabled());
}

TEST_F(FoodsLifecycleTest, MissileWithoutATargetHidesAtOnce) {
    FoodsEntity* food = ShowFreeFood(glm::vec3(0.0f));
    ASSERT_NE(food, nullptr);
    // The power is given but no tower, so the state has nothing to fly to and hides the food
    // during the change itself.
    food->SetFsmData("BulletPower", 3);
    food->ChangeState(FoodsState::FoodsAttrackTarget);
    EXPECT_FALSE(food->Available());
}

TEST_F(FoodsLifecycleTest, FillRidesOnTheFirePoint) {
    FoodsEntity* food = ShowFreeFood(glm::vec3(0.0f));
    ASSERT_NE(food, nullptr);
    platform::Transform& firePoint = MakeNode(glm::vec3(2.0f, 1.0f, -4.0f));
    firePoint.SetEulerAngles(glm::vec3(0.0f, 45.0f, 0.0f));
    food->SetFsmData("FirePoint", &firePoint);
    food->ChangeState(FoodsState::FoodsFill);
    Frame();
    EXPECT_LT(glm::distance(food->CachedTransform().Position(), firePoint.Position()), 1e-5f);
    // The food takes over the turn of the fire point as well as its position.
    EXPECT_NEAR(food->CachedTransform().EulerAngles().y, 45.0f, 1e-2f);
}

}  // namespace
}  // namespace arena::testing

#include "actors/builds/DinoBuildComponent.h"

namespace arena::testing {
namespace {

// The parameter is the height in metres at which the site stands.
class FoodsMissileTest : public FoodsLifecycleTest, public ::testing::WithParamInterface<float> {};

// Fired from a crossbow at a site whose target lies above or below the launch point.
TEST_P(FoodsMissileTest, LandsOnItsAimPointAfterTwoSeconds) {
    platform::GameObject& siteObject = m_Level->CreateGameObject("EnemySite");
    siteObject.GetTransform().SetPosition(glm::vec3(9.0f, GetParam(), -4.0f));
    auto& site = siteObject.AddComponent<DinoBuildComponent>();
    site._LevelExp = {0, 5, 5};
    site.BuildTotalCount = 10;
    site.CurbuildTotalCount = 10;

    FoodsEntity* food = ShowFreeFood(glm::vec3(-5.0f, 0.0f, 2.0f));
    ASSERT_NE(food, nullptr);
    food->CachedTransform().SetPosition(glm::vec3(-5.0f, 1.5f, 2.0f));
    food->SetFsmData("Tower", &site);
    food->SetFsmData("BulletPower", 3);
    food->ChangeState(FoodsState::FoodsAttrackTarget);
    // With a tower set the shot must survive the change of state, unlike the missile without a
    // target.
    ASSERT_TRUE(food->Available());
    glm::vec3 last{0.0f};
    int frames = 0;
    while (food->Available() && frames < 300) {
        // Noted ahead of each frame, because after the hit the food is hidden and its position no
        // longer belongs to the flight. The launch point and the site are sqrt(14 * 14 + 6 * 6) =
        // 15.2 m apart on the ground, so over 2 s one frame covers about 0.13 m sideways, plus the
        // drop; the tolerance of 0.35 takes in both.
        last = food->CachedTransform().Position();
        Frame();
        ++frames;
    }
    EXPECT_NEAR(frames * Dt, 2.0f, 2.0f * Dt);
    EXPECT_LT(glm::distance(last, site.GetTarget()->Position()), 0.35f) << "the frame before landing";
    // The hit takes the bullet's power from the site's food: 10 - 3 = 7.
    EXPECT_EQ(site.CurbuildTotalCount, 7);
}

INSTANTIATE_TEST_SUITE_P(Heights, FoodsMissileTest, ::testing::Values(0.0f, 6.0f, -3.0f, 12.0f),
                         [](const ::testing::TestParamInfo<float>& info) {
                             const int height = static_cast<int>(info.param);
                             // Test names may hold just letters, digits and underscores, so a
                             // minus sign is spelled out: -3 becomes Below3m and 12 becomes
                             // Above12m. Heights need to differ in their whole metres, as the cast
                             // drops the fraction and names must be unique.
                             return (height < 0 ? "Below" : "Above") + std::to_string(std::abs(height)) + "m";
                         });

}  // namespace
}  // namespace arena::testing
