/*
 * Plays full championship matches in TestWorld and follows the soldiers from their first
 * appearance to their death. Each test starts the same championship, waits until the manager lists
 * soldiers, then checks their setup, their walk towards the player or their removal.
 */
#include <gtest/gtest.h>

#include <vector>

#include <glm/geometric.hpp>

#include "actors/enemies/EnemyEntity.h"
#include "actors/enemies/EnemyFsm.h"
#include "actors/enemies/EnemyProduceManager.h"
#include "actors/players/MyPlayerEntity.h"
#include "entity/EnemyEntityData.h"
#include "platform/entity/EntityGroup.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/scene/Animator.h"
#include "support/TestWorld.h"

namespace arena::testing {
namespace {

// Championship row 0: its points produce soldiers of Enemy row 1 (8 hp, 3 m/s), the first of them 4 s into the match.
constexpr int kSoldierChampionship = 0;

// The copy lets a caller kill soldiers while looping, although each death takes one out of the
// manager's own list.
std::vector<EnemyEntity*> Soldiers() {
    return EnemyProduceManager::Instance().EnemyEntities;
}

TEST(EnemyMatchTest, ShownSoldierJoinsTheManagerAndGoesSearching) {
    TestWorld world;
    ASSERT_TRUE(world.StartChampionship(kSoldierChampionship));
    const double start = world.Time();
    ASSERT_TRUE(world.RunUntil([] { return !Soldiers().empty(); }, "the first soldier comes out", 20.0));
    // The clock was read after the start, so loading time does not count towards the 4 s delay.
    EXPECT_GE(world.Time() - start, 4.0);
    EnemyEntity& soldier = *Soldiers().front();
    EXPECT_EQ(soldier.GetEntity()->GetEntityGroup()->Name(), "Enemy");
    EXPECT_EQ(soldier.CurrentState(), EnemyState::EnemySerch);
    EXPECT_EQ(soldier.GetCampType(), CampType::Camp2);
    // A soldier keeps Camp2 whatever it is told, so the call must have no effect.
    soldier.SetCampType(CampType::Camp1);
    EXPECT_EQ(soldier.GetCampType(), CampType::Camp2);
    ASSERT_NE(soldier.FirePoint, nullptr);
    ASSERT_NE(soldier.GetNavMeshAgent(), nullptr);
    EXPECT_FLOAT_EQ(soldier.GetNavMeshAgent()->Speed, 3.0f);
    ASSERT_NE(soldier.GetAnimator(), nullptr);
    EXPECT_EQ(soldier.GetAnimator()->CurrentState(), "Ani_Run");
    EXPECT_EQ(soldier.Data->Hp, 8);
}

TEST(EnemyMatchTest, WithoutTowerWalksToTheFarPlayer) {
    TestWorld world;
    ASSERT_TRUE(world.StartChampionship(kSoldierChampionship));
    MyPlayerEntity* mine = world.FirstShown<MyPlayerEntity>();
    ASSERT_NE(mine, nullptr);
    ASSERT_TRUE(world.RunUntil([] { return !Soldiers().empty(); }, "the first soldier comes out", 20.0));
    EnemyEntity& soldier = *Soldiers().front();
    const float before = glm::distance(soldier.Position(), mine->CachedTransform().Position());
    // Ensures there is enough distance left for the approach measured below.
    ASSERT_GT(before, 10.0f) << "the soldier comes out far from the player";
    world.Run(2.0);
    EXPECT_EQ(soldier.CurrentState(), EnemyState::EnemySerch);
    // At 3 m/s a soldier covers at most 6 m in 2 s. Asking for 3 m leaves room for a start-up
    // delay and for a path that is not straight.
    EXPECT_LT(glm::distance(soldier.Position(), mine->CachedTransform().Position()), before - 3.0f);
}

TEST(EnemyMatchTest, SoldiersKilledInAWaveLeaveTheManagerAndTheMatchPlaysOn) {
    TestWorld world;
    ASSERT_TRUE(world.StartChampionship(kSoldierChampionship));
    ASSERT_TRUE(world.RunUntil([] { return Soldiers().size() >= 2; }, "the opening wave comes out", 20.0));
    std::vector<int> ids;
    for (EnemyEntity* soldier : Soldiers()) {
        // The id is stored because the check after the death must not go through the soldier's
        // pointer.
        ids.push_back(soldier->Id());
        // Far more than the 8 hp, so a single hit kills.
        soldier->DamageReduce(-1000, CampType::Camp1);
        EXPECT_TRUE(soldier->IsDead());
    }
    // Dead soldiers leave the list at once, while their entities stay a little longer, hence the
    // 2.5 s run before the ids are checked.
    EXPECT_TRUE(Soldiers().empty());
    world.Run(2.5);
    for (int id : ids) {
        EXPECT_FALSE(world.Entities().HasEntity(id)) << "soldier " << id << " is hidden after its death";
    }
    // Losing every soldier of a wave must not end the match, because further waves are due.
    EXPECT_EQ(world.State(), GameState::Start);
    // The next wave still comes.
    EXPECT_TRUE(world.RunUntil([] { return !Soldiers().empty(); }, "the next wave comes out", 30.0));
}

}  // namespace
}  // namespace arena::testing
