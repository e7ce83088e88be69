#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "entity/SingletonMono.h"
#include "entity/TransformRef.h"
#include "types/CampType.h"

namespace platform {
class Transform;
}  // namespace platform

namespace arena {

class DinoBuildComponent;

// The match-wide registry of build sites. Every search walks DinoComponents in its current order, which the
// per-frame re-sort keeps by food held (most first): a camp's "first" site is its fullest one.
class DinoBuildManager : public SingletonMono<DinoBuildManager> {
public:
    std::vector<DinoBuildComponent*> DinoComponents;
    float rankRefreshInterval = 0.2f;     // [Units: s]
    float rankRefreshIntervalAdd = 0.2f;  // [Units: s]
    // The tower that last fell to level 0; null once that tower hides.
    TransformRef LastDinoBuild;

    void SaveDinoComponent(DinoBuildComponent* site);
    void SaveDinoComponent(const std::vector<DinoBuildComponent*>& sites);
    void ClearAllCached() override;

    // Per frame; re-sorts only while the match runs.
    void Update(float elapseSeconds);

    void CheckPlayerDeath(CampType camp);
    glm::vec3 GetSameCampPos(CampType camp) const;
    float GetDinoRadius(CampType camp) const;
    glm::vec3 GetSameCampPlayerPos(CampType camp, float range) const;
    bool HasUpGradeBuild(CampType camp) const;
    bool CurDinoIsMaxLevelInCamp(int level, CampType camp) const;
    int GetMaxDinoLevelInCamp(CampType camp) const;
    DinoBuildComponent* GetCanUpGradeBuild(CampType camp) const;
    bool CanUnlockBuild() const;
    DinoBuildComponent* GetCanUnlockBuild() const;
    void ClearDeathPlayerDino(CampType camp);
    DinoBuildComponent* GetRangetTower(const glm::vec3& pos, float range, CampType camp) const;
    DinoBuildComponent* GetRangetNearTower(const glm::vec3& pos, float range, CampType camp) const;

private:
    DinoBuildComponent* FirstOfCamp(CampType camp) const;
    static bool IsRival(DinoBuildComponent& site, const glm::vec3& pos, float range, CampType camp);
};

}  // namespace arena
