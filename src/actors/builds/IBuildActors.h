#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "types/CampType.h"

namespace platform {
class Transform;
}  // namespace platform

namespace arena {

class DinoBuildComponent;
class Entity;
class FoodsEntity;
class IBuild;
class PlayerEntity;

// What towers, crossbows and bullets need of the players, the soldiers and the foods. The match implementation
// forwards to their managers and state machines; a test world answers with its own stand-ins.
class IBuildActors {
public:
    virtual ~IBuildActors() = default;

    // Living players of another camp within range (distance not above it), in roster order.
    virtual bool HasRangePlayer(const glm::vec3& position, float range, CampType camp) = 0;
    virtual std::vector<Entity*> GetRangePlayers(const glm::vec3& position, float range, CampType camp) = 0;
    virtual bool IsMyPlayer(Entity* player) = 0;
    virtual Entity* PlayerAsEntity(PlayerEntity* player) = 0;
    virtual void CancleLoadBuild(Entity* player) = 0;
    // Fails the first living player of the camp.
    virtual void CheckPlayerDeath(CampType camp) = 0;
    virtual void UpdateMaxTowerLevelHas(int level, CampType camp) = 0;
    virtual void RefreshPlayerRank() = 0;
    // The first living player of the camp, nullptr when none; and the food it carries (0 when none).
    virtual Entity* GetPlayerWithCamp(CampType camp) = 0;
    virtual int GetPlayerFoodsCount(CampType camp) = 0;

    // Enemy soldiers strictly closer than range, any camp, in order of appearance.
    virtual bool HasRangeEnemy(const glm::vec3& position, float range, CampType camp) = 0;
    virtual std::vector<Entity*> GetRangeEnemies(const glm::vec3& position, float range, CampType camp) = 0;

    virtual Entity* FoodAsEntity(FoodsEntity* food) = 0;
    // Foods bound to a build, made at position; they attach to it as stored food.
    virtual void ProduceFoods(const glm::vec3& position, IBuild* build, int count) = 0;
    virtual void SetFoodSortIndex(Entity* food, int index) = 0;
    // Holds the food on the fire point, aimed at target (may be none).
    virtual void FillFood(Entity* food, DinoBuildComponent* target, platform::Transform* firePoint) = 0;
    // Flies the food to the target it carries; the hit takes power food out of that site.
    virtual void FireFood(Entity* food, int power) = 0;
    // Drops a stored food to the ground.
    virtual void DropFood(Entity* food) = 0;
};

// Stands in while nothing else is installed: no players, no soldiers, foods are left alone.
class NullBuildActors : public IBuildActors {
public:
    bool HasRangePlayer(const glm::vec3&, float, CampType) override { return false; }
    std::vector<Entity*> GetRangePlayers(const glm::vec3&, float, CampType) override { return {}; }
    bool IsMyPlayer(Entity*) override { return false; }
    Entity* PlayerAsEntity(PlayerEntity*) override { return nullptr; }
    void CancleLoadBuild(Entity*) override {}
    void CheckPlayerDeath(CampType) override {}
    void UpdateMaxTowerLevelHas(int, CampType) override {}
    void RefreshPlayerRank() override {}
    Entity* GetPlayerWithCamp(CampType) override { return nullptr; }
    int GetPlayerFoodsCount(CampType) override { return 0; }
    bool HasRangeEnemy(const glm::vec3&, float, CampType) override { return false; }
    std::vector<Entity*> GetRangeEnemies(const glm::vec3&, float, CampType) override { return {}; }
    Entity* FoodAsEntity(FoodsEntity*) override { return nullptr; }
    void ProduceFoods(const glm::vec3&, IBuild*, int) override {}
    void SetFoodSortIndex(Entity*, int) override {}
    void FillFood(Entity*, DinoBuildComponent*, platform::Transform*) override {}
    void FireFood(Entity*, int) override {}
    void DropFood(Entity*) override {}
};

}  // namespace arena
