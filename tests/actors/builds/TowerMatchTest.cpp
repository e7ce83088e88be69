#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "actors/builds/DinoBuildComponent.h"
#include "actors/builds/DinoBuildManager.h"
#include "actors/builds/DinoEntity.h"
#include "actors/foods/FoodsLogic.h"
#include "actors/foods/FoodsManager.h"
#include "actors/players/MyPlayerEntity.h"
#include "entity/RandomPosTools.h"
#include "support/TestWorld.h"

namespace arena::testing {
namespace {

// The empty site nearest to the point: the one a player starting there builds first.
DinoBuildComponent* NearestEmptySite(const glm::vec3& point) {
    DinoBuildComponent* nearest = nullptr;
    for (DinoBuildComponent* site : DinoBuildManager::Instance().DinoComponents) {
        if (site->IsEmpty() && (nearest == nullptr || glm::distance(site->GetTransform().Position(), point) <
                                                          glm::distance(nearest->GetTransform().Position(), point))) {
            nearest = site;
        }
    }
    return nearest;
}

TEST(TowerMatchTest, FoodCarriedOntoAnEmptySiteRaisesTheLocalCampsTower) {
    TestWorld world;
    ASSERT_TRUE(world.StartLevel(0));
    MyPlayerEntity* mine = world.FirstShown<MyPlayerEntity>();
    ASSERT_NE(mine, nullptr);
    DinoBuildComponent* site = NearestEmptySite(mine->CachedTransform().Position());
    ASSERT_NE(site, nullptr);
    ASSERT_GE(site->_LevelExp.size(), 2u);
    EXPECT_EQ(site->CurLevel, 0);

    // The player drops into the arena at the start.
    ASSERT_TRUE(world.RunUntil([&] { return RandomPosTools::Instance().IsGround(mine->CachedTransform().Position()); },
                               "the player lands", 5.0));
    // Enough food for the foundation and one more, dropped at the player's feet for the pickup sensor.
    const int needed = site->_LevelExp[0] + 1;
    const int before = mine->FoodsCount();
    for (int i = 0; i < needed; ++i) {
        FoodsManager::Instance().AddFoodLogic(FoodsLogic::Create(mine->CachedTransform().Position()));
    }
    ASSERT_TRUE(
        world.RunUntil([&] { return mine->FoodsCount() >= before + needed; }, "the player picks the food up", 5.0));

    // Standing on the site, the player unloads until the stack is empty.
    const int carried = mine->FoodsCount();
    mine->CachedTransform().SetPosition(site->GetTransform().Position());
    ASSERT_TRUE(world.RunUntil([&] { return site->CurLevel >= 1; }, "the tower reaches level 1", 20.0));
    EXPECT_EQ(site->GetCampType(), CampType::Camp1);
    EXPECT_LT(mine->FoodsCount(), carried);
    EXPECT_GE(site->CurbuildTotalCount, needed);
    world.Run(1.0);
    DinoEntity* tower = site->GetTowerRender();
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->GetCampType(), CampType::Camp1);
    EXPECT_EQ(world.State(), GameState::Start);
}

}  // namespace
}  // namespace arena::testing
