#pragma once

#include "actors/builds/IBuildActors.h"

namespace arena {

// The match's answers to the builds: the player, rank and enemy managers and the food state machines.
class MatchBuildActors : public IBuildActors {
public:
    bool HasRangePlayer(const glm::vec3& position, float range, CampType camp) override;
    std::vector<Entity*> GetRangePlayers(const glm::vec3& position, float range, CampType camp) override;
    bool IsMyPlayer(Entity* player) override;
    Entity* PlayerAsEntity(PlayerEntity* player) override;
    void CancleLoadBuild(Entity* player) override;
    void CheckPlayerDeath(CampType camp) override;
    void UpdateMaxTowerLevelHas(int level, CampType camp) override;
    void RefreshPlayerRank() override;
    Entity* GetPlayerWithCamp(CampType camp) override;
    int GetPlayerFoodsCount(CampType camp) override;
    bool HasRangeEnemy(const glm::vec3& position, float range, CampType camp) override;
    std::vector<Entity*> GetRangeEnemies(const glm::vec3& position, float range, CampType camp) override;
    Entity* FoodAsEntity(FoodsEntity* food) override;
    void ProduceFoods(const glm::vec3& position, IBuild* build, int count) override;
    void SetFoodSortIndex(Entity* food, int index) override;
    void FillFood(Entity* food, DinoBuildComponent* target, platform::Transform* firePoint) override;
    void FireFood(Entity* food, int power) override;
    void DropFood(Entity* food) override;
};

// Makes MatchBuildActors the builds' default for every services object from now on.
void RegisterMatchBuildActors();

}  // namespace arena
