/*
 * Checks the player state machines one transition at a time in the small arena of PlayersFixture.
 * A test shows a rival whose calm default data is changed in one or two values, then either lets
 * frames run until a timer fires or forces a state with ChangeState, and reads the resulting
 * state. Since the default idle time is 1000, a rival leaves idle only for the reason the test
 * sets up. Log counts stand in for events that leave no other trace.
 */
#include <gtest/gtest.h>

#include "PlayersFixture.h"
#include "actors/builds/DinoBuildManager.h"
#include "actors/players/AIPlayerStates.h"
#include "actors/players/PlayerStates.h"
#include "core/TimeManager.h"

namespace arena::testing {
namespace {

class PlayerStatesTest : public PlayersFixture {
protected:
    template <typename T>
    T* StateOf(PlayerEntity* player, PlayerState key) {
        auto it = player->PlayerFsm->States().find(key);
        return it != player->PlayerFsm->States().end() ? dynamic_cast<T*>(it->second.get()) : nullptr;
    }
    // Runs one frame after adding the food, so its entity can be shown before the test goes on.
    void FreeFood(const glm::vec3& point) {
        FoodsManager::Instance().AddFoodLogic(FoodsLogic::Create(point));
        Frame();
    }
};

TEST_F(PlayerStatesTest, MachinesRegisterOnlyReachableStates) {
    // Uses the unchanged MakeData values, so the missing states show what is left out when the
    // matching behaviour is not configured.
    AIPlayerEntity* plain = ShowRival(CampType::Camp2, glm::vec3(0.0f));
    const auto& states = plain->PlayerFsm->States();
    EXPECT_EQ(states.count(PlayerState::PlayerPursuit), 0u);
    EXPECT_EQ(states.count(PlayerState::PlayerFindCannon), 0u);
    EXPECT_EQ(states.count(PlayerState::PlayerFindFood), 1u);
    EXPECT_EQ(states.count(PlayerState::PlayerMove), 0u);

    // Moves three chances away from the defaults; BuildOrCannonRandom, for one, is 1.0 in
    // MakeData. The data has to be set before the rival is shown, because its machine is built
    // from it.
    AIPlayerEntity* busy = ShowRival(CampType::Camp3, glm::vec3(8.0f, 0.0f, 0.0f), [](PlayerEntityData& d) {
        d.PursuitRandom = 0.5f;
        d.BuildOrCannonRandom = 0.5f;
        d.UpgradeBuildRandom = 0.3f;
    });
    EXPECT_EQ(busy->PlayerFsm->States().count(PlayerState::PlayerPursuit), 1u);
    EXPECT_EQ(busy->PlayerFsm->States().count(PlayerState::PlayerUpgradeCannon), 1u);
    EXPECT_EQ(busy->PlayerFsm->States().count(PlayerState::PlayerUpgradeBuild), 1u);

    busy->ChangeState(PlayerState::PlayerEscape);  // not registered: stays put with the machine's warning
    EXPECT_TRUE(busy->IsInState(PlayerState::PlayerIdle));
    EXPECT_EQ(CountLogs("Not Exist!!"), 1);

    MyPlayerEntity* mine = ShowMine(glm::vec3(-8.0f, 0.0f, 0.0f));
    EXPECT_EQ(mine->PlayerFsm->States().count(PlayerState::PlayerMove), 1u);
    EXPECT_EQ(mine->PlayerFsm->States().count(PlayerState::PlayerFindFood), 0u);
}

TEST_F(PlayerStatesTest, ZeroProbabilityRivalIdlesThenCollectsRandomFood) {
    // The idle time of 0.5 runs out within the 0.6 below, which is 36 frames.
    AIPlayerEntity* rival = ShowRival(CampType::Camp2, glm::vec3(0.0f), [](PlayerEntityData& d) { d.IdleTime = 0.5f; });
    FreeFood(glm::vec3(6.0f, 0.0f, 0.0f));
    Run(0.6f);
    ASSERT_TRUE(rival->IsInState(PlayerState::PlayerFindFood)) << ToString(rival->CurrentState());
    // Walking 6 units at a MoveSpeed of 5 takes about 1.2 and the idle after it 0.5, so 3.0 leaves
    // time to return to the decision state.
    Run(3.0f);
    // Walked onto the food (the pickup sensor put it on the stack), idled, and now waits in the decision state
    // with nothing left on the ground.
    EXPECT_EQ(rival->FoodsCount(), 1);
    EXPECT_TRUE(rival->IsInState(PlayerState::PlayerFindFood));
    EXPECT_LT(GroundDistance(rival->CachedTransform().Position(), glm::vec3(6.0f, 0.0f, 0.0f)), 1.5f);
}

TEST_F(PlayerStatesTest, WithoutFoodAHomeNearTheOriginWaitsInFindFood) {
    // This home is 2 from the origin, inside the range of 10. The next test uses the opposite
    // case: (15, 15) is about 21.2 away with a range of 5.
    AIPlayerEntity* rival = ShowRival(CampType::Camp2, glm::vec3(2.0f, 0.0f, 0.0f), [](PlayerEntityData& d) {
        d.IdleTime = 0.1f;
        d.FindFoodRange = 10.0f;
    });
    Run(1.0f);
    EXPECT_TRUE(rival->IsInState(PlayerState::PlayerFindFood));
    // The nearest-food state has nothing to go for and goes back to idle at once.
    rival->ChangeState(PlayerState::PlayerFindNeadFood);
    EXPECT_TRUE(rival->IsInState(PlayerState::PlayerIdle));
}

TEST_F(PlayerStatesTest, WithoutFoodAFarHomeRandomMoves) {
    AIPlayerEntity* rival = ShowRival(CampType::Camp2, glm::vec3(15.0f, 0.0f, 15.0f), [](PlayerEntityData& d) {
        d.IdleTime = 0.1f;
        d.FindFoodRange = 5.0f;
    });
    // Stops soon after the idle time of 0.1 so the random move is seen while it is still going on.
    Run(0.15f);
    EXPECT_TRUE(rival->IsInState(PlayerState::PlayerRandomMove));
}

TEST_F(PlayerStatesTest, SecondNearestFoodVisitForTheSameFoodRandomMoves) {
    AIPlayerEntity* rival = ShowRival(CampType::Camp2, glm::vec3(0.0f));
    FreeFood(glm::vec3(8.0f, 0.0f, 8.0f));
    rival->ChangeState(PlayerState::PlayerFindNeadFood);
    EXPECT_TRUE(rival->IsInState(PlayerState::PlayerFindNeadFood));
    // No frame runs between the visits, so the food is still there and still the nearest. The
    // second visit can differ only because the first target is remembered after the state was
    // left.
    rival->ChangeState(PlayerState::PlayerIdle);
    rival->ChangeState(PlayerState::PlayerFindNeadFood);
    EXPECT_TRUE(rival->IsInState(PlayerState::PlayerRandomMove));
}

TEST_F(PlayerStatesTest, FindPlayerImpulseChasesTheLocalPlayer) {
    MyPlayerEntity* mine = ShowMine(glm::vec3(-10.0f, 0.0f, 0.0f));
    AIPlayerEntity* rival = ShowRival(CampType::Camp2, glm::vec3(10.0f, 0.0f, 0.0f),
                                      [](PlayerEntityData& d) { d.FindPlayerInterval = 1.0f; });
    // The interval of 1.0 fires once in these 63 frames, and the log count confirms that it did
    // not repeat.
    Run(1.05f);
    EXPECT_EQ(CountLogs("AI   开始寻找玩家"), 1);
    EXPECT_TRUE(rival->IsInState(PlayerState::PlayerFindPlayer));
    Run(0.5f);
    // At a MoveSpeed of 5 the chase can cover about 2.5 from x = 10 in this time; a bound of 9.0
    // leaves room for turning and starting.
    EXPECT_LT(rival->CachedTransform().Position().x, 9.0f);

    // The chase ends once the local player is dead.
    mine->ChangeHp(-100);
    // The chasing rival notices the death in its own update, so one frame is needed.
    Frame();
    EXPECT_FALSE(rival->IsInState(PlayerState::PlayerFindPlayer));
}

TEST_F(PlayerStatesTest, ImpulseWithoutLocalPlayerFallsBackToFindFood) {
    // No local player is shown here, so the chase has no target when the interval fires.
    AIPlayerEntity* rival =
        ShowRival(CampType::Camp2, glm::vec3(0.0f), [](PlayerEntityData& d) { d.FindPlayerInterval = 0.5f; });
    Run(0.55f);
    EXPECT_TRUE(rival->IsInState(PlayerState::PlayerFindFood));
}

TEST_F(PlayerStatesTest, FightWithZeroCountIdlesAtOnce) {
    AIPlayerEntity* rival = ShowRival(CampType::Camp2, glm::vec3(0.0f));
    // FightCount is not set by MakeData. Entering the scramble then falls through to idle inside
    // this same call, without a frame.
    rival->ChangeState(PlayerState::PlayerFight);
    EXPECT_TRUE(rival->IsInState(PlayerState::PlayerIdle));
}

TEST_F(PlayerStatesTest, CampLosingItsLastSiteFailsItsPlayer) {
    AIPlayerEntity* rival = ShowRival(CampType::Camp2, glm::vec3(0.0f));
    // The other two camps stay alive, so the failure checked below concerns Camp2 alone.
    ShowRival(CampType::Camp3, glm::vec3(8.0f, 0.0f, 0.0f));
    ShowMine(glm::vec3(-8.0f, 0.0f, 0.0f));
    // The same call is made under both game types: in a championship it must leave the player
    // alone, in a level it must fail it.
    m_Flow.Type = GameType::Championships;
    DinoBuildManager::Instance().CheckPlayerDeath(CampType::Camp2);
    EXPECT_FALSE(rival->IsInState(PlayerState::PlayerFail));
    m_Flow.Type = GameType::Level;
    DinoBuildManager::Instance().CheckPlayerDeath(CampType::Camp2);
    EXPECT_TRUE(rival->IsInState(PlayerState::PlayerFail));
    // The full 20 Hp shows that the player fails through its state and not through damage.
    EXPECT_EQ(rival->GetHp(), 20);
}

TEST_F(PlayerStatesTest, BehaviourRefreshKeepsIdentity) {
    m_Flow.State = GameState::Start;
    AIPlayerEntity* rival = ShowRival(CampType::Camp2, glm::vec3(4.0f, 0.0f, 4.0f), [](PlayerEntityData& d) {
        d.RefreshPlayerDataID = 1005;
        d.RefreshPlayerDataTime = 0;
    });
    // Wounded before the refresh, so that 20 - 3 = 17 tells kept health apart from health reset by
    // the new data.
    rival->ChangeHp(-3);
    Run(3.1f);
    ASSERT_TRUE(rival->HasRefeshData());
    EXPECT_EQ(CountLogs("AI  行为数据刷新"), 1);
    EXPECT_EQ(rival->GetHp(), 17);
    EXPECT_EQ(rival->Data->Name(), "Rival");
    EXPECT_EQ(rival->Data->CampType, CampType::Camp2);
    EXPECT_EQ(rival->Data->Position(), glm::vec3(4.0f, 0.0f, 4.0f));
    // 1000 is the idle time from MakeData, so another value proves that the behaviour was replaced
    // while name, camp and position stayed.
    EXPECT_NE(rival->Data->IdleTime, 1000.0f);
    EXPECT_TRUE(rival->IsInState(PlayerState::PlayerIdle));
}

}  // namespace
}  // namespace arena::testing
