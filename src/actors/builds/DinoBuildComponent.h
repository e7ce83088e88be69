#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "actors/common/ICampType.h"
#include "core/level/ILevelSites.h"
#include "entity/LogicRef.h"
#include "platform/scene/Component.h"
#include "types/CampType.h"

namespace platform {
class MeshRenderer;
class Transform;
}  // namespace platform

namespace arena {

class CannonBuildComponent;
class DinoEntity;

// A dinosaur build site of the level scene. Delivered food raises its count; the count against the per-level
// thresholds gives the level (0 unbuilt .. 6). The site owns one tower entity that shows the level and fights.
class DinoBuildComponent : public platform::Component, public virtual ICampType, public IDinoBuildSite {
public:
    static constexpr const char* TypeName = "DinoBuildComponent";
    // The hammer of an unbuilt site turns at this rate. [Units: degrees/s]
    static constexpr float HammerTurnSpeed = 100.0f;
    // Answers without a tower. [Units: m]
    static constexpr float DefaultRange = 5.0f;

    CampType _campType = CampType::Public;
    int DinoBuildId = 1001;
    int CurLevel = 0;
    int OldLevel = -1;
    int BuildTotalCount = 0;
    int CurbuildTotalCount = 0;
    int CulLevelbuilCount = 0;
    int CulLevelTotalbuilCount = 0;
    std::vector<int> _LevelExp;
    LogicRef<DinoEntity> _cachedRender;
    ::arena::CannonBuildComponent* CannonBuildComponent = nullptr;
    platform::Transform* _attrackRange = nullptr;
    platform::Transform* HideNode = nullptr;
    platform::Transform* Hammer = nullptr;
    platform::MeshRenderer* CircleMeshRenderer = nullptr;

    bool ReadFields(platform::ComponentFields& fields) override;

    void InitGameData(int index) override;
    void InitLevelExp();
    void RefreshRender();
    void RefreshMeshMat();

    bool IsFull() const { return CurbuildTotalCount >= BuildTotalCount; }
    bool IsEmpty() const { return CurbuildTotalCount == 0; }
    int GetMaxLevel() const { return static_cast<int>(_LevelExp.size()) - 1; }
    void SaveRender(DinoEntity* render);

    CampType GetCampType() override { return _campType; }
    void SetCampType(CampType campType) override;

    glm::vec3 GetearRandomPos();
    float GetAttrackRange();
    float GetDinoRadius();
    DinoEntity* GetTowerRender() const;
    platform::Transform* GetTarget();
    void RefreshAttrackRange(float range);

    // The one entry for count changes: positive delivers food, negative takes it out.
    void ChangeBuildCount(int count);
    void RefreshCurLevel();

    // Called once whenever a recount raises the level.
    virtual void LevelUp() {}
    virtual void ShowCannonBuild();
    virtual void HideCannonBuild();

    // The scene hooks are public so variants and tests may drive them.
    void Start() override;
    void Update(float elapseSeconds) override;

protected:
    void FindCannonAndCircle();
};

}  // namespace arena
