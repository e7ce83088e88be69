/*
 * Plays started levels in a TestWorld and checks what a hit, a collision or a stick movement does
 * to the player actors. The first fixture starts the three-camp level and records finish results,
 * so its tests can hit a player with ChangeHp and compare its state with what the game reported.
 * The second starts level 0, waits until the local player stands idle, and then steers it through
 * the static joystick events. World time advances when a test calls Frame, Run or RunUntil; checks
 * made without such a call between cover effects that must happen inside the preceding call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "actors/foods/FoodsLogic.h"
#include "actors/foods/FoodsManager.h"
#include "actors/players/AIPlayerEntity.h"
#include "actors/players/AIPlayerStates.h"
#include "actors/players/MyPlayerEntity.h"
#include "actors/players/PlayerManager.h"
#include "actors/players/PlayerStates.h"
#include "core/GameReviveEvent.h"
#include "core/ReviveManager.h"
#include "core/game/Game.h"
#include "entity/PlayerEntityData.h"
#include "entity/RandomPosTools.h"
#include "entry/GameEntry.h"
#include "platform/device/KeyStick.h"
#include "platform/event/EventPool.h"
#include "platform/ui/UIManager.h"
#include "platform/ui/VirtualJoystick.h"
#include "support/TestWorld.h"

namespace arena::testing {
namespace {

// Level row 1: the local player and two rivals, each in a camp of its own.
constexpr int kThreeCampLevel = 1;

class PlayerMatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_World.StartLevel(kThreeCampLevel));
        // Subscribed after StartLevel, so m_Finishes holds results raised from here on. The
        // handler writes through this, which ties it to the fixture's lifetime.
        Game::Instance().GameFinished.Add([this](GameFinish finish) { m_Finishes.push_back(finish); });
        m_Mine = m_World.FirstShown<MyPlayerEntity>();
        m_Rivals = m_World.Shown<AIPlayerEntity>();
        ASSERT_NE(m_Mine, nullptr);
        ASSERT_EQ(m_Rivals.size(), 2u);
    }

    // Declared before m_World, so it is destroyed after it: a finish raised while the world is
    // being torn down still has a live vector to write to.
    std::vector<GameFinish> m_Finishes;
    TestWorld m_World;
    // Borrowed from the world, like the entries of m_Rivals; the fixture does not delete them.
    MyPlayerEntity* m_Mine = nullptr;
    std::vector<AIPlayerEntity*> m_Rivals;
};

TEST_F(PlayerMatchTest, SecondOfThreeDeathsMakesTheLocalSurvivorWin) {
    // A hit of 100 is far above the player's 20 Hp, so one call kills. Three cached players become
    // two, which leaves one opponent standing and must not end the match.
    m_Rivals[0]->ChangeHp(-100);
    EXPECT_TRUE(m_Finishes.empty());
    EXPECT_EQ(PlayerManager::Instance().CachedPlayer.size(), 2u);
    // No frame runs between this hit and the checks, so the win, the finish event and the game
    // state must all be settled inside ChangeHp.
    m_Rivals[1]->ChangeHp(-100);
    EXPECT_TRUE(m_Mine->IsInState(PlayerState::PlayerSuccess));
    ASSERT_EQ(m_Finishes.size(), 1u);
    EXPECT_EQ(m_Finishes[0], GameFinish::Success);
    EXPECT_EQ(m_World.State(), GameState::Finish);
}

TEST_F(PlayerMatchTest, LocalDeathWithoutReviveFails) {
    // With no revives left, the death cannot be put on hold by an offer and has to end the match
    // within the ChangeHp call.
    ReviveManager::Instance().ReviveCount = 0;
    ReviveManager::Instance().ClearAllCached();
    m_Mine->ChangeHp(-100);
    ASSERT_EQ(m_Finishes.size(), 1u);
    EXPECT_EQ(m_Finishes[0], GameFinish::Fail);
    EXPECT_EQ(m_World.State(), GameState::Finish);
}

TEST_F(PlayerMatchTest, LocalDeathWithReviveOffersItAndReviveRestores) {
    // The foods below are placed at the player's position, so the player has to be on the ground
    // before that position is read.
    ASSERT_TRUE(
        m_World.RunUntil([this] { return RandomPosTools::Instance().IsGround(m_Mine->CachedTransform().Position()); },
                         "the local player lands", 5.0));
    // Dropped right where the player stands, so picking them up needs no steering. They give the
    // later FoodIsEmpty check a stack that really has to be cleared.
    for (int i = 0; i < 3; ++i) {
        FoodsManager::Instance().AddFoodLogic(FoodsLogic::Create(m_Mine->CachedTransform().Position()));
    }
    ASSERT_TRUE(m_World.RunUntil([this] { return m_Mine->FoodsCount() >= 3; }, "the player picks food up", 5.0));
    std::vector<std::string> asked;
    platform::UIManager& ui = m_World.Game().UI();
    // Success and failure are both recorded, because what counts is that the form was requested,
    // whether or not it could be opened in this run. Both handlers hold a reference to the local
    // vector asked.
    const auto opened = ui.OpenUIFormSuccess.Add(
        [&asked](const platform::OpenUIFormSuccessArgs& e) { asked.push_back(e.Form.UIFormAssetName()); });
    const auto failed = ui.OpenUIFormFailure.Add(
        [&asked](const platform::OpenUIFormFailureArgs& e) { asked.push_back(e.UIFormAssetName); });
    // Unlike the test without a revive, ReviveCount keeps its value here; the assertion below
    // makes sure that an offer is possible before the player is killed.
    ReviveManager::Instance().ClearAllCached();
    ASSERT_TRUE(ReviveManager::Instance().CanRevive());

    m_Mine->ChangeHp(-100);
    EXPECT_TRUE(m_Mine->IsInState(PlayerState::PlayerFail));
    // One frame lets the request to open the form report its result before the names are counted.
    m_World.Frame();
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "ReviveForm"), 1) << "the revive is offered once";
    EXPECT_TRUE(m_Finishes.empty());
    EXPECT_TRUE(m_Mine->FoodIsEmpty());
    // The manager no longer returns the dead player, but the entity itself remains: m_Mine is
    // still used below, and the revive must bring back this same object.
    EXPECT_EQ(PlayerManager::Instance().GetPlayerWithType(PlayerType::MyPlayer), nullptr);

    // What the revive form's button sends.
    GameEntry::Event->FireNow(nullptr, GameReviveEvent::Create(true));
    // FireNow runs the handlers before it returns, so the revived state is checked without a
    // frame.
    EXPECT_TRUE(m_Mine->IsInState(PlayerState::PlayerIdle));
    // Compared with the data and with the literal 20, so a revive that changed both values
    // together would still be noticed.
    EXPECT_EQ(m_Mine->GetHp(), m_Mine->Data->Hp);
    EXPECT_EQ(m_Mine->GetHp(), 20);
    EXPECT_EQ(PlayerManager::Instance().GetPlayerWithType(PlayerType::MyPlayer), m_Mine);
    m_World.Run(0.1);
    EXPECT_TRUE(m_Mine->HasBuff(BuffType::Buff2));
    // Removed before asked goes out of scope, since the handlers would otherwise write to a dead
    // local.
    ui.OpenUIFormSuccess.Remove(opened);
    ui.OpenUIFormFailure.Remove(failed);
}

TEST_F(PlayerMatchTest, BumpingRivalsKnockThroughPhysicsAndScramble) {
    AIPlayerEntity* first = m_Rivals[0];
    AIPlayerEntity* second = m_Rivals[1];
    const glm::vec3 spot = first->CachedTransform().Position();
    for (AIPlayerEntity* rival : m_Rivals) {
        // Emptying both stacks forces the tie that the id decides; a carried food could choose the
        // other rival.
        rival->RemoveAllFoodsEntity();
        rival->Data->FightCount = 2;
        rival->Data->BeAttractTime = 1.0f;
    }
    // Moves the second rival to 0.8 from the first along x, close enough for the two to touch. The
    // contact then comes from the physics run below, not from a direct call.
    second->CachedTransform().SetPosition(spot + glm::vec3(0.8f, 0.0f, 0.0f));
    m_World.Run(0.1);
    // Equal stacks: the larger id is knocked.
    AIPlayerEntity* knocked = first->Id() > second->Id() ? first : second;
    AIPlayerEntity* other = knocked == first ? second : first;
    EXPECT_TRUE(knocked->IsInState(PlayerState::PlayerBeAttrack)) << ToString(knocked->CurrentState());
    EXPECT_FALSE(other->IsInState(PlayerState::PlayerBeAttrack));
    // Together with the 0.1 above this makes 1.1, just past the BeAttractTime of 1.0, so the knock
    // is over and the scramble has begun.
    m_World.Run(1.0);
    ASSERT_TRUE(knocked->IsInState(PlayerState::PlayerFight)) << ToString(knocked->CurrentState());
    // The scramble target belongs to the state object, so it is fetched from the machine's map.
    auto it = knocked->PlayerFsm->States().find(PlayerState::PlayerFight);
    ASSERT_NE(it, knocked->PlayerFsm->States().end());
    auto* fight = dynamic_cast<PlayerFight*>(it->second.get());
    ASSERT_NE(fight, nullptr);
    // The target may lie at most 4.5 from the place of the collision, measured on the ground.
    EXPECT_LE(GroundDistance(fight->TargetPos(), spot), 3.0f * 1.5f);
    // With a FightCount of 2 the scramble has to end by itself within this time.
    m_World.Run(8.5);
    EXPECT_FALSE(knocked->IsInState(PlayerState::PlayerFight));
}

// The local player of a level, landed and standing, steered through the joystick's shared events.
class LocalControlMatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_World.StartLevel(0));
        m_Mine = m_World.FirstShown<MyPlayerEntity>();
        ASSERT_NE(m_Mine, nullptr);
        // Both conditions are needed: the walking tests measure positions from here, so a player
        // still falling or in another state would spoil them.
        ASSERT_TRUE(m_World.RunUntil(
            [this] {
                return RandomPosTools::Instance().IsGround(m_Mine->CachedTransform().Position()) &&
                       m_Mine->IsInState(PlayerState::PlayerIdle);
            },
            "the local player stands on the ground", 5.0));
    }

    TestWorld m_World;
    MyPlayerEntity* m_Mine = nullptr;
};

TEST_F(LocalControlMatchTest, TapWithoutDragStaysIdle) {
    platform::VirtualJoystick::OnPressed.Invoke(glm::vec2(0.5f, 0.5f));
    // The offset from the press is (0.05, -0.05), about 0.07 long, which has to stay below the
    // drag threshold and leave MouseDown false.
    platform::VirtualJoystick::OnDragged.Invoke(glm::vec2(0.55f, 0.45f));
    m_World.Run(0.2);
    EXPECT_FALSE(m_Mine->MouseDown);
    EXPECT_TRUE(m_Mine->IsInState(PlayerState::PlayerIdle));
    platform::VirtualJoystick::OnReleased.Invoke(glm::vec2(0.0f));
    m_World.Run(0.2);
    EXPECT_TRUE(m_Mine->IsInState(PlayerState::PlayerIdle));
}

TEST_F(LocalControlMatchTest, DragWalksAndKeepsWalkingWhileHeld) {
    const float x0 = m_Mine->CachedTransform().Position().x;
    platform::VirtualJoystick::OnPressed.Invoke(glm::vec2(0.0f));
    platform::VirtualJoystick::OnDragged.Invoke(glm::vec2(1.0f, 0.0f));
    m_World.Run(0.5);
    EXPECT_TRUE(m_Mine->IsInState(PlayerState::PlayerMove));
    const float x1 = m_Mine->CachedTransform().Position().x;
    EXPECT_GT(x1, x0 + 0.5f);
    m_World.Run(0.5);  // no new drag events: still walking in the last direction
    EXPECT_GT(m_Mine->CachedTransform().Position().x, x1 + 1.0f);
    platform::VirtualJoystick::OnReleased.Invoke(glm::vec2(0.0f));
    m_World.Run(0.1);
    EXPECT_TRUE(m_Mine->IsInState(PlayerState::PlayerIdle));
    // Read 0.1 after the release, so the stop itself may take a moment; from then on x may drift
    // by no more than 0.05.
    const float x2 = m_Mine->CachedTransform().Position().x;
    m_World.Run(0.5);
    EXPECT_NEAR(m_Mine->CachedTransform().Position().x, x2, 0.05f);
}

// A held direction key walks from its first frame, in eight directions, and stops on release: the key stick must
// read as a drag away from its centre, not a press that the drag threshold ignores.
TEST_F(LocalControlMatchTest, AHeldKeyWalksAtOnceAndStopsOnRelease) {
    const glm::vec3 start = m_Mine->CachedTransform().Position();
    platform::KeyStick keys;
    keys.SetKey(platform::StickKey::Right, true);
    keys.SetKey(platform::StickKey::Up, true);
    // Update passes the keys on as stick input. No world frame runs before the next checks, so
    // MouseDown and MoveDir must be set at once. Right and Up together give (1, 1) scaled to
    // length 1, or 0.7071 on x and on z.
    keys.Update();
    EXPECT_TRUE(m_Mine->MouseDown) << "the first frame of the key already steers";
    EXPECT_NEAR(m_Mine->MoveDir.x, 0.7071f, 1e-3f);
    EXPECT_NEAR(m_Mine->MoveDir.z, 0.7071f, 1e-3f);
    m_World.Run(0.5);
    EXPECT_TRUE(m_Mine->IsInState(PlayerState::PlayerMove));
    const glm::vec3 moved = m_Mine->CachedTransform().Position() - start;
    EXPECT_GT(moved.x, 0.3f);
    EXPECT_GT(moved.z, 0.3f);
    keys.ReleaseAll();
    keys.Update();
    m_World.Run(0.1);
    EXPECT_TRUE(m_Mine->IsInState(PlayerState::PlayerIdle));
}

}  // namespace
}  // namespace arena::testing
