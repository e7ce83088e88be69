/*
 * Ties an archer to its owner and drives it with a state machine. OnShow reads the data, reports
 * to the owner and launches the first state; OnUpdate advances the states and OnHide shuts them
 * down. Showing without data stops before a state machine is made, which is why the other methods
 * check for null.
 */
#include "actors/builds/ArcherEntity.h"

#include "actors/builds/ArcherStates.h"
#include "actors/builds/DinoEntity.h"
#include "entity/ArcherEntityData.h"
#include "entity/MatManager.h"
#include "platform/base/Log.h"
#include "platform/scene/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/Transform.h"

namespace arena {

ArcherEntity::ArcherEntity() = default;
ArcherEntity::~ArcherEntity() = default;

void ArcherEntity::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    Data = GetEntityData<ArcherEntityData>();
    if (Data == nullptr) {
        platform::Log::Error("Archer entity '{0}' has no archer data.", Id());
        return;
    }
    _spawnRotation = CachedTransform().LocalRotation();
    // The owner is told before FirePoint, the animator and the new state machine are set, so
    // OnArcherShown must not rely on them.
    if (DinoEntity* owner = Owner()) {
        owner->OnArcherShown(*this);
    }
    FirePoint = CachedTransform().Find("FirePoint");
    _cachedAnimator = CachedAnimation() != nullptr ? CachedAnimation()
                                                   : GetGameObject().GetComponentInChildren<platform::Animator>(true);
    RefreshMeshMat();
    // The leading :: reaches the type, which the member of the same name hides here. The states
    // are added before launch because launching names one of them.
    ArcherFsm = std::make_unique<::arena::ArcherFsm>(this);
    AddArcherStates(*ArcherFsm);
    ArcherFsm->LaunchWithState(ArcherState::ArcherProduce);
}

void ArcherEntity::OnHide(bool isShutdown, const std::any& userData) {
    // The states are shut down before the base class handles the hide.
    if (ArcherFsm != nullptr) {
        ArcherFsm->Shutdown();
    }
    Entity::OnHide(isShutdown, userData);
}

void ArcherEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Entity::OnUpdate(elapseSeconds, realElapseSeconds);
    if (ArcherFsm != nullptr && Data != nullptr) {
        ArcherFsm->Update(elapseSeconds);
    }
}

void ArcherEntity::RefreshMeshMat() {
    DinoEntity* owner = Owner();
    // Without an owner there is no camp to choose a material by, so the current one stays.
    if (owner == nullptr) {
        return;
    }
    const auto mat = MatManager::Instance().GetPlayerMat(owner->GetCampType());
    auto* renderer = GetGameObject().GetComponentInChildren<platform::MeshRenderer>(true);
    if (mat && renderer != nullptr && !renderer->Materials.empty()) {
        renderer->Materials[0] = *mat;
    }
}

DinoEntity* ArcherEntity::Owner() const {
    return Data != nullptr ? Data->Owner.Get() : nullptr;
}

ArcherState ArcherEntity::CurrentState() const {
    // With no state machine this reports ArcherProduce, the same state OnShow launches.
    return ArcherFsm != nullptr ? ArcherFsm->CurrentStateKey() : ArcherState::ArcherProduce;
}

void ArcherEntity::ChangeState(ArcherState state) {
    if (ArcherFsm != nullptr) {
        ArcherFsm->ChangeState(state);
    }
}

void ArcherEntity::PlayAnimation(const char* name) {
    // A name the animator does not have is ignored and the current animation carries on.
    if (_cachedAnimator != nullptr && _cachedAnimator->HasState(name)) {
        _cachedAnimator->CrossFade(name, 0.0f);
    }
}

void ArcherEntity::TurnToSpawn() {
    platform::Transform& transform = CachedTransform();
    // Each call covers the fraction TurnBack of the angle still left: at 0.1, 90 degrees would
    // become 81, then 72.9. The turn slows as it nears the spawn rotation, and its pace depends on
    // how often this is called.
    transform.SetLocalRotation(glm::slerp(transform.LocalRotation(), _spawnRotation, TurnBack));
}

}  // namespace arena
