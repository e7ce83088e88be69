/*
 * Connects the builds to the running match. Questions about players, ranks and soldiers go to the
 * matching manager singletons, while orders to a food become a state change or a call on its
 * logic. Callers hold plain Entity pointers, so methods that need a player or a food cast down
 * first and do nothing, or answer false, when the cast fails. RegisterMatchBuildActors puts this
 * class in place as the default.
 */
#include "actors/builds/match/MatchBuildActors.h"

#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "actors/builds/BuildServices.h"
#include "actors/builds/DinoBuildComponent.h"
#include "actors/enemies/EnemyEntity.h"
#include "actors/enemies/EnemyProduceManager.h"
#include "actors/foods/FoodsEntity.h"
#include "actors/foods/FoodsLogic.h"
#include "actors/foods/FoodsState.h"
#include "actors/players/PlayerEntity.h"
#include "actors/players/PlayerManager.h"
#include "actors/players/PlayerRankManager.h"
#include "actors/players/RefreshPlayerRankEvent.h"
#include "entry/GameEntry.h"
#include "platform/event/EventPool.h"

namespace arena {

namespace {

// A vector of derived pointers does not convert to a vector of Entity pointers, so the items are
// converted one by one. The order is kept, and the result owns none of the entities.
template <typename From>
std::vector<Entity*> AsEntities(const std::vector<From*>& list) {
    std::vector<Entity*> result;
    result.reserve(list.size());
    for (From* item : list) {
        result.push_back(item);
    }
    return result;
}

}  // namespace

bool MatchBuildActors::HasRangePlayer(const glm::vec3& position, float range, CampType camp) {
    return PlayerManager::Instance().GetRangetHasPlayer(position, range, camp);
}

std::vector<Entity*> MatchBuildActors::GetRangePlayers(const glm::vec3& position, float range, CampType camp) {
    return AsEntities(PlayerManager::Instance().GetRangetPlayer(position, range, camp));
}

bool MatchBuildActors::IsMyPlayer(Entity* player) {
    // The cast gives null for a null pointer as well as for another kind of entity, so both answer
    // false.
    auto* typed = dynamic_cast<PlayerEntity*>(player);
    return typed != nullptr && typed->IsMyPlayer();
}

Entity* MatchBuildActors::PlayerAsEntity(PlayerEntity* player) {
    // The conversion needs the full PlayerEntity type; callers that know just its forward
    // declaration get it through this call.
    return player;
}

void MatchBuildActors::CancleLoadBuild(Entity* player) {
    if (auto* typed = dynamic_cast<PlayerEntity*>(player)) {
        typed->CancleLoadBuild();
    }
}

void MatchBuildActors::CheckPlayerDeath(CampType camp) {
    PlayerManager::Instance().CheckPlayerDeath(camp);
}

void MatchBuildActors::UpdateMaxTowerLevelHas(int level, CampType camp) {
    PlayerRankManager::Instance().UpdateMaxTowerLevelHas(level, camp);
}

void MatchBuildActors::RefreshPlayerRank() {
    GameEntry::Event->Fire(nullptr, RefreshPlayerRankEvent::Create());
}

Entity* MatchBuildActors::GetPlayerWithCamp(CampType camp) {
    return PlayerManager::Instance().GetPlayerWithCamp(camp);
}

int MatchBuildActors::GetPlayerFoodsCount(CampType camp) {
    return PlayerManager::Instance().GetPlayerFoodsCount(camp);
}

bool MatchBuildActors::HasRangeEnemy(const glm::vec3& position, float range, CampType camp) {
    return EnemyProduceManager::Instance().GetRangetHasEnemy(position, range, camp);
}

std::vector<Entity*> MatchBuildActors::GetRangeEnemies(const glm::vec3& position, float range, CampType camp) {
    return AsEntities(EnemyProduceManager::Instance().GetRangetEnemy(position, range, camp));
}

Entity* MatchBuildActors::FoodAsEntity(FoodsEntity* food) {
    return food;
}

void MatchBuildActors::ProduceFoods(const glm::vec3& position, IBuild* build, int count) {
    // A count of zero or less makes no food.
    for (int i = 0; i < count; ++i) {
        FoodsLogic::Create(position, build);
    }
}

void MatchBuildActors::SetFoodSortIndex(Entity* food, int index) {
    auto* typed = dynamic_cast<FoodsEntity*>(food);
    if (typed != nullptr && typed->Logic() != nullptr) {
        typed->Logic()->RefreshSortIndex(index);
    }
}

void MatchBuildActors::FillFood(Entity* food, DinoBuildComponent* target, platform::Transform* firePoint) {
    if (auto* typed = dynamic_cast<FoodsEntity*>(food)) {
        // Both values are stored before the state change, so they are already there when the fill
        // state is entered. The target may be null and is stored as it is.
        typed->SetFsmData("Tower", target);
        typed->SetFsmData("FirePoint", firePoint);
        typed->ChangeState(FoodsState::FoodsFill);
    }
}

void MatchBuildActors::FireFood(Entity* food, int power) {
    if (auto* typed = dynamic_cast<FoodsEntity*>(food)) {
        // The power is likewise stored before the change. No target is set here; FillFood is the
        // call that stores one.
        typed->SetFsmData("BulletPower", power);
        typed->ChangeState(FoodsState::FoodsAttrackTarget);
    }
}

void MatchBuildActors::DropFood(Entity* food) {
    if (auto* typed = dynamic_cast<FoodsEntity*>(food)) {
        typed->ChangeState(FoodsState::FoodsFall);
    }
}

void RegisterMatchBuildActors() {
    // Two steps are needed: the factory serves services objects created later, and the second call
    // gives the existing one its own instance at once.
    BuildServices::SetDefaultActorsFactory(
        []() -> std::unique_ptr<IBuildActors> { return std::make_unique<MatchBuildActors>(); });
    BuildServices::Instance().SetDefaultActors(std::make_unique<MatchBuildActors>());
}

}  // namespace arena
