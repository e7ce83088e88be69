#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "actors/builds/CrossbowState.h"
#include "actors/common/IBuild.h"
#include "actors/common/ICampType.h"
#include "core/KivFSM.h"
#include "entity/Entity.h"
#include "entity/EntityLogicTypes.h"
#include "entity/LogicRef.h"

namespace platform {
class MeshRenderer;
class TextMesh;
class Transform;
}  // namespace platform

namespace arena {

class CannonBuildComponent;
class CrossbowEntityData;
class DinoBuildComponent;

class CrossbowEntity;
using CrossbowFsm = KivSpace::Fsm::KivFSM<CrossbowEntity, CrossbowState>;

// A crossbow on its site: locked until enough food arrives, then it stores food and fires it at the strongest
// rival site in range.
class CrossbowEntity : public Entity, public IBuild, public virtual ICampType {
public:
    static constexpr std::string_view LogicTypeName = EntityLogicTypes::CrossbowEntity;
    static constexpr int SoundLoad = 1008;

    CrossbowEntity();
    ~CrossbowEntity() override;

    float _checkInterval = 1.0f;           // [Units: s]
    float _checkIntervalAdd = 0.5f;        // [Units: s]
    DinoBuildComponent* Target = nullptr;  // a scene site; lives as long as the level
    std::vector<LogicRef<Entity>> CachedFoods;
    LogicRef<Entity> CachedBullet;
    CrossbowEntityData* Data = nullptr;  // kept alive by the spawn data
    std::unique_ptr<::arena::CrossbowFsm> CrossbowFsm;
    platform::Transform* _bulletNode = nullptr;
    platform::Transform* _chassisNode = nullptr;
    platform::Transform* CrossBow = nullptr;
    platform::Transform* RotationBow = nullptr;
    platform::Transform* FirePoint = nullptr;
    platform::Transform* Stonethrower2 = nullptr;
    platform::MeshRenderer* CircleMeshRender = nullptr;
    platform::TextMesh* NeedCountLable = nullptr;
    int _needCount = 0;
    bool _death = true;

    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    // IBuild
    bool HasRender() override { return Visible(); }
    void CachedPlayer(PlayerEntity*) override {}
    bool CanBuild() override;
    bool HideCollider() override;
    platform::Transform* GetTarget() override;
    void ChangeBuildCount(int count, CampType campType) override;
    platform::Transform* HandNode() override { return _bulletNode; }
    void AddFoodsEntity(FoodsEntity* food) override;
    BuildType GetBuildType() override { return BuildType::Cannon; }
    int GetPower() override;

    // ICampType: the site's camp.
    CampType GetCampType() override;
    void SetCampType(CampType campType) override;

    CannonBuildComponent* Comp() const;
    CrossbowState CurrentState() const;

    void UnLock(int count);
    void Fill(int count);
    void RefreshLevelZeroLable();
    // The first stored food when start, else the last; none when nothing is stored.
    Entity* TakeOutFood(bool start);
    void RemoveFoodsEntity(int index);
    void ProduceFoods(int count);
    void SetCrossBowVisible(bool show);
    // Stored food as entity (for food logics that hold the entity already).
    void AddStoredFood(Entity* food);
    void RenumberFoods();
    void ReleaseFoods();
    void SearchTarget(float dt);
};

}  // namespace arena
