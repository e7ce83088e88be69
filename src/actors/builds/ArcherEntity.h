#pragma once

#include <memory>
#include <string_view>

#include <glm/gtc/quaternion.hpp>

#include "actors/builds/ArcherState.h"
#include "core/KivFSM.h"
#include "entity/Entity.h"
#include "entity/EntityLogicTypes.h"

namespace platform {
class Animator;
class Transform;
}  // namespace platform

namespace arena {

class ArcherEntityData;
class DinoEntity;

class ArcherEntity;
using ArcherFsm = KivSpace::Fsm::KivFSM<ArcherEntity, ArcherState>;

// An archer standing on a tower; the tower orders its volleys, the archer turns, waits its frames and fires.
class ArcherEntity : public Entity {
public:
    static constexpr std::string_view LogicTypeName = EntityLogicTypes::ArcherEntity;
    static constexpr const char* AnimIdle = "Ani_IdelArrow";
    static constexpr const char* AnimShoot = "Ani_Shoot";
    // Share of the way back to the spawn rotation per frame.
    static constexpr float TurnBack = 0.1f;

    ArcherEntity();
    ~ArcherEntity() override;

    platform::Animator* _cachedAnimator = nullptr;
    ArcherEntityData* Data = nullptr;  // kept alive by the spawn data
    std::unique_ptr<::arena::ArcherFsm> ArcherFsm;
    platform::Transform* FirePoint = nullptr;

    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    virtual void RefreshMeshMat();

    DinoEntity* Owner() const;
    ArcherState CurrentState() const;
    void ChangeState(ArcherState state);
    void PlayAnimation(const char* name);
    // Moves the rotation TurnBack of the way back to the spawn rotation.
    void TurnToSpawn();
    const glm::quat& SpawnRotation() const { return _spawnRotation; }

private:
    glm::quat _spawnRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace arena
