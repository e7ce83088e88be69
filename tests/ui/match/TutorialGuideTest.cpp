/*
 * Plays the tutorial and the first level after it in a TestWorld and follows the guide through its
 * steps. In the tutorial, taking the food pile leads to BuildTower, the site's first level to
 * LookEnemy, and a timed look at the rival to Finsh. Guide pointers, the camera target, the game
 * speed and the instruction lines are checked along the way. Some tests move the player and let
 * physics do the rest; others call the components directly to reach orders of events that normal
 * play seldom gives. The second fixture covers the pointers a new player sees outside the
 * tutorial.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

#include "actors/builds/CannonBuildGuideComponent.h"
#include "actors/builds/CrossbowEntity.h"
#include "actors/builds/DinoBuildGuideComponent.h"
#include "actors/builds/DinoBuildManager.h"
#include "actors/builds/DinoEntity.h"
#include "actors/foods/FoodsEntity.h"
#include "actors/foods/FoodsLogic.h"
#include "actors/foods/FoodsState.h"
#include "actors/foods/GuideFoodsComponent.h"
#include "actors/players/PlayerEntity.h"
#include "actors/players/PlayerManager.h"
#include "core/GuideTipsEvent.h"
#include "core/camera/Camerafollow.h"
#include "core/game/Game.h"
#include "core/level/LevelReader.h"
#include "entity/CrossbowEntityData.h"
#include "entity/GuideEntityData.h"
#include "entry/GameEntry.h"
#include "platform/app/BaseComponent.h"
#include "platform/event/EventPool.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "support/TestWorld.h"
#include "ui/match/GuideEntity.h"
#include "ui/match/HandGuideComponent.h"
#include "user/UserComponent.h"

namespace arena::testing {
namespace {

// One instruction line as it was announced. Finsh is false when the line is given and true when
// its task is done, so the same text can turn up twice.
struct Tip {
    bool Finsh;
    std::string Tips;
    glm::vec4 Color;
    double At;
};

// The tutorial as a first run plays it, with every instruction line and step change written down as it happens.
class TutorialGuideTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_World.StartTutorial());
        // Subscribed under this fixture's address, which is the key TearDown uses to remove the
        // handler again.
        GameEntry::Event->Subscribe<GuideTipsEvent>(
            [this](const void*, GuideTipsEvent& e) {
                m_Tips.push_back({e.Finsh, e.Tips, e.LableColor, m_World.Time()});
            },
            this);
    }
    // The handler writes to m_Tips, and members are destroyed in reverse order, so m_Tips goes
    // before m_World. Unsubscribing here keeps an event raised while the world closes from
    // reaching a list that is already gone. The pointer is null when there is no event component
    // to unsubscribe from.
    void TearDown() override {
        if (GameEntry::Event != nullptr) {
            GameEntry::Event->UnsubscribeAll(this);
        }
    }

    GuideStep Step() const { return Game::Instance().GuideStep; }

    // Looks the pile up again on each call, by scene and object name, so a test doesn't depend on
    // a reference taken earlier.
    GuideFoodsComponent& Pile() {
        platform::Scene* scene = m_World.Game().Scenes().GetScene("Level_Guide");
        EXPECT_NE(scene, nullptr);
        platform::GameObject* pile = scene != nullptr ? scene->Find("GuideFoods") : nullptr;
        EXPECT_NE(pile, nullptr);
        auto* component = pile != nullptr ? pile->GetComponent<GuideFoodsComponent>() : nullptr;
        EXPECT_NE(component, nullptr);
        return *component;
    }

    // Gives null both when no site belongs to Camp1 and when that site isn't of the guide kind, so
    // callers assert on the result before using it.
    DinoBuildGuideComponent* MySite() {
        for (DinoBuildComponent* site : DinoBuildManager::Instance().DinoComponents) {
            if (site->GetCampType() == CampType::Camp1) {
                return dynamic_cast<DinoBuildGuideComponent*>(site);
            }
        }
        return nullptr;
    }

    PlayerEntity* Me() { return PlayerManager::Instance().GetPlayerWithCamp(CampType::Camp1); }

    // Puts the local player down at a spot; its trigger meets whatever is there at the next physics step.
    void Place(const glm::vec3& at) {
        // A fatal assertion needs a function returning void and leaves just this function; the
        // calling test carries on after it.
        ASSERT_NE(Me(), nullptr);
        Me()->CachedTransform().SetPosition(at);
    }

    // Pointers shown for that guide object.
    std::vector<GuideEntity*> PointersOf(ILevelGuide* node) {
        std::vector<GuideEntity*> found;
        for (GuideEntity* pointer : m_World.Shown<GuideEntity>()) {
            // Matched by the identity of the guide object, not by position, so a pointer that
            // stands beside its target is found as well. A pointer without data can't be matched
            // and is skipped.
            if (pointer->Data != nullptr && pointer->Data->GuideNode == node) {
                found.push_back(pointer);
            }
        }
        return found;
    }

    // Takes the pile the way a player does, through the trigger, and returns false if BuildTower
    // isn't reached within the time limit. It needs a complete pile, because a short one refuses
    // the touch.
    bool TakePile() {
        Place(Pile().CachedTransform->Position());
        return m_World.RunUntil([this] { return Step() == GuideStep::BuildTower; }, "the pile is taken", 5.0);
    }

    TestWorld m_World;
    std::vector<Tip> m_Tips;
};

TEST_F(TutorialGuideTest, WalksThroughPileTowerAndRivalToTheFinish) {
    EXPECT_EQ(Step(), GuideStep::None);
    ASSERT_TRUE(m_World.RunUntil([this] { return Pile().CachedFoodsCount() == Pile().FoodsGuideCount; },
                                 "the pile is stacked", 2.0));
    // The first step is timed from the moment the pile is complete, not from the start of the
    // tutorial, so this has to be read before waiting for TackFoods.
    const double stacked = m_World.Time();
    ASSERT_TRUE(m_World.RunUntil([this] { return Step() == GuideStep::TackFoods; }, "the first step", 2.0));
    EXPECT_NEAR(m_World.Time() - stacked, GuideFoodsComponent::TackFoodsDelay, 0.1);

    // The pile's foods stand one on another over the pile.
    std::vector<float> heights;
    for (const LogicRef<FoodsEntity>& food : Pile()._foods) {
        ASSERT_NE(food.Get(), nullptr);
        heights.push_back(food.Get()->CachedTransform().Position().y);
    }
    EXPECT_TRUE(std::is_sorted(heights.begin(), heights.end()));
    // is_sorted also accepts foods that are all at one height, so this makes sure the stack really
    // rises.
    EXPECT_GT(heights.back(), heights.front());

    // Its pointer stands just behind the pile.
    m_World.Run(0.1);
    const std::vector<GuideEntity*> pilePointers = PointersOf(&Pile());
    ASSERT_EQ(pilePointers.size(), 1u);
    EXPECT_LT(glm::distance(pilePointers[0]->CachedTransform().Position(),
                            Pile().CachedTransform->Position() + glm::vec3(0.0f, 0.0f, -1.0f)),
              0.01f);

    ASSERT_TRUE(TakePile());
    EXPECT_GE(Me()->FoodsCount(), Pile().FoodsGuideCount);
    EXPECT_TRUE(Pile()._foods.empty());
    m_World.Run(0.1);
    EXPECT_TRUE(PointersOf(&Pile()).empty());

    DinoBuildGuideComponent* site = MySite();
    ASSERT_NE(site, nullptr);
    ASSERT_TRUE(m_World.RunUntil([&] { return !PointersOf(site).empty(); }, "the site's pointer", 2.0));
    EXPECT_LT(glm::distance(PointersOf(site)[0]->CachedTransform().Position(), site->GetTransform().Position()), 0.01f);

    // The player arrives with the pile's foods, and handing them to the site is what brings it to
    // its first level.
    Place(site->GetTransform().Position());
    ASSERT_TRUE(m_World.RunUntil([this] { return Step() == GuideStep::LookEnemy; }, "the site's first level", 5.0));
    EXPECT_EQ(site->CurLevel, 1);
    const double lookAt = m_World.Time();
    Camerafollow* rig = LevelReader::Instance().CameraFollower;
    ASSERT_NE(rig, nullptr);
    PlayerEntity* rival = PlayerManager::Instance().GetPlayerWithCamp(CampType::Camp2);
    ASSERT_NE(rival, nullptr);
    // The camera turns to the rival for LookEnemyTime and must be back on the player when the last
    // step comes.
    EXPECT_EQ(rig->GetTarget(), &rival->CachedTransform());

    ASSERT_TRUE(m_World.RunUntil([this] { return Step() == GuideStep::Finsh; }, "the last step", 3.0));
    EXPECT_NEAR(m_World.Time() - lookAt, DinoBuildGuideComponent::LookEnemyTime, 0.1);
    EXPECT_EQ(rig->GetTarget(), &Me()->CachedTransform());
    // One more frame lets the closing line arrive before the lines are counted.
    m_World.Frame();

    ASSERT_EQ(m_Tips.size(), 4u);
    // Four lines cover three tasks: the rival's line comes once when it is given and once more,
    // with Finsh set, when the tutorial ends.
    const std::vector<std::pair<std::string, bool>> expected = {
        {"Guide.Collect", false}, {"Guide.LoadBuild", false}, {"Guide.BeatAI", false}, {"Guide.BeatAI", true}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(m_Tips[i].Tips, expected[i].first) << i;
        EXPECT_EQ(m_Tips[i].Finsh, expected[i].second) << i;
    }
    EXPECT_EQ(m_Tips[0].Color, Pile().TipsColor);
    EXPECT_EQ(m_Tips[1].Color, site->TipsColor);
    EXPECT_EQ(m_Tips[2].Color, site->AITipsColor);
    // The scene gives the rival's line its own colour.
    EXPECT_NE(site->AITipsColor, site->TipsColor);
}

TEST_F(TutorialGuideTest, TouchingThePileHandsItOverOnlyOnceAllItsFoodsExist) {
    PlayerEntity* me = Me();
    ASSERT_NE(me, nullptr);
    GuideFoodsComponent& pile = Pile();
    ASSERT_TRUE(m_World.RunUntil([&] { return pile.CachedFoodsCount() == pile.FoodsGuideCount; }, "the pile", 2.0));
    // One of the pile's foods is gone: the pile is short until a food bound to it arrives again.
    FoodsEntity* top = pile._foods.back().Get();
    ASSERT_NE(top, nullptr);
    // Read before the food is hidden, so that its replacement can be put in the same spot.
    const glm::vec3 topAt = top->CachedTransform().Position();
    top->HideSelf();
    ASSERT_EQ(pile.CachedFoodsCount(), pile.FoodsGuideCount - 1);
    // Called directly, without moving the player, so that the touch falls exactly while the pile
    // is one food short.
    pile.ColliderFadeBack(me);
    EXPECT_EQ(me->FoodsCount(), 0);
    // A refused touch must leave the pile open. Were it marked as taken here, the second touch
    // below would give nothing.
    EXPECT_FALSE(pile._colliderWithOther);
    EXPECT_NE(Step(), GuideStep::BuildTower);

    FoodsLogic* again = FoodsLogic::Create(topAt, CampType::Public, 0);
    // Showing the food with the pile as its target is what makes it count towards the pile; a
    // loose food in the same spot would not be bound to it.
    again->ShowRender(&pile, pile.CachedTransform->Rotation());
    ASSERT_TRUE(
        m_World.RunUntil([&] { return pile.CachedFoodsCount() == pile.FoodsGuideCount; }, "the whole pile", 2.0));
    pile.ColliderFadeBack(me);
    EXPECT_EQ(me->FoodsCount(), pile.FoodsGuideCount);
    EXPECT_EQ(Step(), GuideStep::BuildTower);
    // The new food was created as Public, so this also shows that the handover gives the foods to
    // the player's camp and sends them on their way to the player.
    for (FoodsEntity* food : me->CachedFoods) {
        EXPECT_EQ(food->GetCampType(), CampType::Camp1);
        EXPECT_EQ(food->CurrentState(), FoodsState::FoodsMoveBack);
    }
    // Touching what is left of it gives nothing more.
    pile.ColliderFadeBack(me);
    EXPECT_EQ(me->FoodsCount(), pile.FoodsGuideCount);

    // Runs on after the handover to see that nothing still pending in the pile sets the step back
    // or brings its pointer out again.
    m_World.Run(1.0);
    EXPECT_EQ(Step(), GuideStep::BuildTower);
    EXPECT_TRUE(PointersOf(&pile).empty());
}

TEST_F(TutorialGuideTest, APileTakenBeforeItsFirstStepIsDueKeepsTheTutorialMovingOn) {
    GuideFoodsComponent& pile = Pile();
    ASSERT_TRUE(m_World.RunUntil([&] { return pile.CachedFoodsCount() == pile.FoodsGuideCount; }, "the pile", 2.0));
    // The test depends on this moment: the pile is complete, but the delay before TackFoods is
    // still running.
    ASSERT_EQ(Step(), GuideStep::None);
    pile.ColliderFadeBack(Me());
    ASSERT_EQ(Step(), GuideStep::BuildTower);
    m_World.Run(1.0);
    EXPECT_EQ(Step(), GuideStep::BuildTower);
    EXPECT_TRUE(PointersOf(&pile).empty());
    // The collecting line belongs to the skipped step. Announcing it now would ask for a pile that
    // has already been taken.
    EXPECT_TRUE(std::none_of(m_Tips.begin(), m_Tips.end(), [](const Tip& t) { return t.Tips == "Guide.Collect"; }));
}

TEST_F(TutorialGuideTest, APointerTakenAwayDuringItsCameraMoveGivesBackNormalSpeedAndThePlayer) {
    ASSERT_TRUE(m_World.RunUntil([this] { return !PointersOf(&Pile()).empty(); }, "the pile's pointer", 3.0));
    EXPECT_FLOAT_EQ(GameEntry::Base->GameSpeed(), GuideEntity::CameraMoveGameSpeed);
    Camerafollow* rig = LevelReader::Instance().CameraFollower;
    ASSERT_NE(rig, nullptr);
    // While the pointer has the camera, the game runs at CameraMoveGameSpeed. Both are borrowed
    // and have to be given back together.
    EXPECT_EQ(rig->GetTarget(), &PointersOf(&Pile())[0]->CachedTransform());

    // Taken well before its camera time is over (the site's pointer then takes its own turn).
    Pile().ColliderFadeBack(Me());
    // No frame runs between the touch and these checks, so the pointer has to restore speed and
    // camera while it is being removed, not in a later update.
    EXPECT_TRUE(PointersOf(&Pile()).empty());
    EXPECT_FLOAT_EQ(GameEntry::Base->GameSpeed(), 1.0f);
    EXPECT_EQ(rig->GetTarget(), &Me()->CachedTransform());
}

TEST_F(TutorialGuideTest, ThePointerHandsTheCameraBackAfterItsVisitAndBounces) {
    ASSERT_TRUE(m_World.RunUntil([this] { return !PointersOf(&Pile()).empty(); }, "the pile's pointer", 3.0));
    GuideEntity* pointer = PointersOf(&Pile())[0];
    const double shown = m_World.Time();
    ASSERT_TRUE(m_World.RunUntil([] { return GameEntry::Base->GameSpeed() == 1.0f; }, "normal speed", 3.0));
    // Half a second of game time, run at half speed.
    EXPECT_NEAR(m_World.Time() - shown, 0.5, 0.05);
    EXPECT_EQ(LevelReader::Instance().CameraFollower->GetTarget(), &Me()->CachedTransform());

    ASSERT_NE(pointer->_guidePointer, nullptr);
    // Both start outside the expected range, so the first sample replaces them.
    float low = 100.0f;
    float high = -100.0f;
    // At 60 frames a second this watches two seconds of bouncing, enough to catch both ends of the
    // movement.
    for (int i = 0; i < 120; ++i) {
        m_World.Frame();
        const float y = pointer->_guidePointer->LocalPosition().y;
        low = std::min(low, y);
        high = std::max(high, y);
    }
    EXPECT_NEAR(low, Pile().GetGuidePointerHeight(), 0.05f);
    EXPECT_NEAR(high, Pile().GetGuidePointerHeight() + pointer->_moveHeight, 0.05f);
}

TEST_F(TutorialGuideTest, ASitePointerArrivingAfterItsCrossbowWasShownIsTakenAwayAtOnce) {
    DinoBuildGuideComponent* site = MySite();
    ASSERT_NE(site, nullptr);
    // Built up to its crossbow before the tutorial gets there, as its own camp's food does.
    ASSERT_NE(site->GetTowerRender(), nullptr);
    // One food more than the first two levels take. If they took 10 and 20, this would add 31 in a
    // single change.
    site->GetTowerRender()->ChangeBuildCount(site->_LevelExp[0] + site->_LevelExp[1] + 1, CampType::Camp1);
    ASSERT_GE(site->CurLevel, site->CannonBuildComponent->ShowLevel());
    EXPECT_TRUE(site->_fistTipesShowed);

    ASSERT_TRUE(TakePile());
    int seen = 0;
    for (int i = 0; i < 60; ++i) {
        m_World.Frame();
        // Summed over every frame, so a pointer that was visible for a single frame would still be
        // noticed.
        seen += static_cast<int>(PointersOf(site).size());
    }
    // Shows that the site did ask for its pointer. Without this, a count of zero could also mean
    // that it never got that far.
    EXPECT_TRUE(site->_showTipes);
    EXPECT_EQ(seen, 0);
    EXPECT_FALSE(site->guideEntity.IsShowing());
    EXPECT_FLOAT_EQ(GameEntry::Base->GameSpeed(), 1.0f);
}

TEST_F(TutorialGuideTest, TheFingerTracesAnEightInItsBoxAndTheHintGoesAfterThreeSeconds) {
    platform::GameObject* holder = m_World.FindUI("HandGuide");
    ASSERT_NE(holder, nullptr);
    auto* hand = holder->GetComponent<HandGuideComponent>();
    ASSERT_NE(hand, nullptr);
    ASSERT_NE(hand->HandImage, nullptr);
    ASSERT_NE(m_World.FindUI("TipsNode"), nullptr);

    // One turn of the slower axis.
    std::vector<glm::vec2> path;
    // speedX is in degrees per second and the world runs 60 frames a second: at 90 degrees a
    // second, a turn takes 4 seconds or 240 frames. The loop below runs one frame more, so the
    // last sample closes the curve on the first.
    const int frames = static_cast<int>(std::round(360.0f / hand->speedX * 60.0f));
    for (int i = 0; i <= frames; ++i) {
        m_World.Frame();
        const glm::vec3 p = hand->HandImage->LocalPosition();
        path.emplace_back(p.x, p.y);
    }
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    int centreVisits = 0;
    bool nearCentre = false;
    for (const glm::vec2& p : path) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
        const bool near = glm::length(p) < 8.0f;
        // Counts entries into the circle around the centre, not the frames spent inside it. The
        // run out, in, in, out, in makes two visits.
        centreVisits += near && !nearCentre ? 1 : 0;
        nearCentre = near;
    }
    // The samples may miss the exact turning points by a little, hence the two units of tolerance.
    EXPECT_NEAR(maxX - minX, hand->BgWidth, 2.0f);
    EXPECT_NEAR(maxY - minY, hand->BgHeight, 2.0f);
    // An eight crosses itself in the middle: the finger passes the centre twice per turn.
    EXPECT_EQ(centreVisits, 2);
    EXPECT_LT(glm::distance(path.front(), path.back()), 1.0f);

    EXPECT_TRUE(hand->_showHandTips);
    // The hint has already been up for the whole turn sampled above, so running its full time
    // again is sure to take it past its end.
    m_World.Run(hand->ShowHandTipsTime);
    EXPECT_FALSE(hand->_showHandTips);
    EXPECT_EQ(m_World.FindUI("TipsNode"), nullptr);
    const glm::vec3 still = hand->HandImage->LocalPosition();
    m_World.Run(0.5);
    // The positions must match exactly, because the finger stops moving once the hint has gone.
    EXPECT_EQ(hand->HandImage->LocalPosition(), still);
}

// A new player after the tutorial.
class NewPlayerGuideTest : public ::testing::Test {
protected:
    // Matches by position instead of by guide object, so one helper serves both sites and crossbow
    // places. It finds just those pointers that stand right on the given transform.
    std::vector<GuideEntity*> PointersOver(const platform::Transform& at) {
        std::vector<GuideEntity*> found;
        for (GuideEntity* pointer : m_World.Shown<GuideEntity>()) {
            if (glm::distance(pointer->CachedTransform().Position(), at.Position()) < 0.01f) {
                found.push_back(pointer);
            }
        }
        return found;
    }

    TestWorld m_World;
};

TEST_F(NewPlayerGuideTest, OwnSiteCallsAtTenCarriedFoodsAndNeutralSitesAtOnce) {
    ASSERT_TRUE(m_World.StartLevel(0));
    ASSERT_TRUE(GameEntry::User->IsNewPlayer());
    ASSERT_FALSE(GameEntry::User->IsLevelGuide());
    m_World.Run(0.5);
    DinoBuildGuideComponent* mine = nullptr;
    for (DinoBuildComponent* site : DinoBuildManager::Instance().DinoComponents) {
        auto* guide = dynamic_cast<DinoBuildGuideComponent*>(site);
        ASSERT_NE(guide, nullptr);
        // Neutral sites have their pointer right from the start, rival sites have none, and the
        // player's own site is kept for the part below.
        if (site->GetCampType() == CampType::Public) {
            EXPECT_EQ(PointersOver(site->GetTransform()).size(), 1u);
        } else if (site->GetCampType() == CampType::Camp1) {
            mine = guide;
        } else {
            EXPECT_TRUE(PointersOver(site->GetTransform()).empty());
        }
    }
    ASSERT_NE(mine, nullptr);
    PlayerEntity* me = PlayerManager::Instance().GetPlayerWithCamp(CampType::Camp1);
    ASSERT_NE(me, nullptr);
    // The player must start below the threshold, or the wait below would not show what sets the
    // site off.
    ASSERT_LT(me->FoodsCount(), mine->_showGuideFoodsCount);
    EXPECT_FALSE(mine->_showTipes);

    // Makes the player's stack reach the threshold without having to walk around and collect food.
    me->InitBuffData(BuffType::Buff4, static_cast<float>(mine->_showGuideFoodsCount));
    // The site asks in the frame the stack first holds enough, not before.
    ASSERT_TRUE(m_World.RunUntil(
        [&] {
            if (mine->_showTipes) {
                // Checked inside the condition, in the same poll that first sees the request.
                // After RunUntil returns, the stack might have changed.
                EXPECT_GE(me->FoodsCount(), mine->_showGuideFoodsCount);
            }
            return mine->_showTipes;
        },
        "the own site asks", 5.0));
    // Asking and showing are separate steps, so the pointer gets a moment to appear.
    m_World.Run(0.1);
    EXPECT_EQ(PointersOver(mine->GetTransform()).size(), 1u);
    // Outside the tutorial the pointer leaves the camera and the game speed alone.
    EXPECT_FLOAT_EQ(GameEntry::Base->GameSpeed(), 1.0f);
    EXPECT_EQ(LevelReader::Instance().CameraFollower->GetTarget(), &me->CachedTransform());
}

TEST_F(NewPlayerGuideTest, TheFirstCrossbowCallsUntilItLoadsAndAFreshOneCallsAgain) {
    ASSERT_TRUE(m_World.StartLevel(0));
    DinoBuildComponent* mine = nullptr;
    for (DinoBuildComponent* site : DinoBuildManager::Instance().DinoComponents) {
        mine = site->GetCampType() == CampType::Camp1 ? site : mine;
    }
    ASSERT_NE(mine, nullptr);
    auto* cannon = dynamic_cast<CannonBuildGuideComponent*>(mine->CannonBuildComponent);
    ASSERT_NE(cannon, nullptr);
    // The smallest amount that goes past the first two levels by one food; the crossbow appears
    // after that.
    const int toCrossbow = mine->_LevelExp[0] + mine->_LevelExp[1] + 1;
    // Food of the player's own camp arrives (or is shot out) one at a time, as flights end.
    auto feed = [&](int count) {
        ASSERT_NE(mine->GetTowerRender(), nullptr);
        // The sign gives the direction and the size the number of steps, so the site passes
        // through each count in between, as it does when foods land one by one.
        for (int i = 0; i < std::abs(count); ++i) {
            mine->GetTowerRender()->ChangeBuildCount(count > 0 ? 1 : -1, CampType::Camp1);
        }
    };

    feed(toCrossbow);
    ASSERT_TRUE(m_World.RunUntil([&] { return cannon->HasRender(); }, "the crossbow", 2.0));
    ASSERT_TRUE(m_World.RunUntil([&] { return PointersOver(cannon->GetTransform()).size() == 1; },
                                 "the crossbow's pointer", 1.0));
    EXPECT_FLOAT_EQ(GameEntry::Base->GameSpeed(), 1.0f);

    // Gone with its crossbow; the next crossbow calls again.
    feed(-(toCrossbow - mine->_LevelExp[0] - 1));
    m_World.Frame();
    EXPECT_FALSE(cannon->HasRender());
    EXPECT_TRUE(PointersOver(cannon->GetTransform()).empty());
    // Feeds the full amount again, more than was taken away, so the site is sure to get back to
    // its crossbow.
    feed(toCrossbow);
    ASSERT_TRUE(m_World.RunUntil([&] { return PointersOver(cannon->GetTransform()).size() == 1; },
                                 "the next crossbow's pointer", 2.0));

    // Unlocked by its last food, the crossbow starts loading and the pointer goes for good.
    CrossbowEntity* crossbow = cannon->GetRender();
    ASSERT_NE(crossbow, nullptr);
    // With at least two foods to unlock, the first change below adds something and still leaves
    // the crossbow locked, so the last food alone makes the difference.
    ASSERT_GE(crossbow->Data->UnlockCount, 2);
    crossbow->ChangeBuildCount(crossbow->Data->UnlockCount - 1, CampType::Camp1);
    crossbow->ChangeBuildCount(1, CampType::Camp1);
    ASSERT_TRUE(cannon->_fistTipesShowed);
    // A second is enough for a pointer to come back if the site were still calling, as it did
    // after the rebuild.
    m_World.Run(1.0);
    EXPECT_TRUE(PointersOver(cannon->GetTransform()).empty());
}

}  // namespace
}  // namespace arena::testing
