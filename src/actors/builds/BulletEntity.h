#pragma once

#include <memory>
#include <string_view>

#include "actors/builds/BulletState.h"
#include "actors/common/IBullet.h"
#include "core/KivFSM.h"
#include "entity/Entity.h"
#include "entity/EntityLogicTypes.h"

namespace platform {
class MeshRenderer;
}  // namespace platform

namespace arena {

class BulletEntityData;

class BulletEntity;
using BulletFsm = KivSpace::Fsm::KivFSM<BulletEntity, BulletState>;

// A projectile of archers and soldiers: flies a ballistic arc at where its target stood, then lies a moment.
class BulletEntity : public Entity, public IBullet {
public:
    static constexpr std::string_view LogicTypeName = EntityLogicTypes::BulletEntity;

    BulletEntity();
    ~BulletEntity() override;

    BulletEntityData* Data = nullptr;  // kept alive by the spawn data
    std::unique_ptr<::arena::BulletFsm> BulletFsm;
    bool _canUse = false;
    platform::MeshRenderer* MeshRenderer = nullptr;

    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    // IBullet
    bool CanUse() override;
    int AttrackPower() override;
    void ColliderFadeBack() override;
    CampType GetCampType() override;
    void SetCampType(CampType) override {}

    BulletState CurrentState() const;
};

}  // namespace arena
