/*
 * Shows a player's model and manages what hangs on it. OnShow links the model to its owner,
 * attaches it, then asks for the helmet and, in championships, the weapon; both are separate
 * entities that may still be loading when OnShow returns. A helmet is taken in through AcceptCap,
 * while the weapon is tracked only by id. OnHide takes both away and unlinks from the owner, after
 * which Owner() answers null.
 */
#include "actors/players/PlayerRenderEntity.h"

#include <memory>

#include "actors/players/CapEntity.h"
#include "actors/players/PlayerEntity.h"
#include "actors/players/PlayerServices.h"
#include "entity/CapEntityData.h"
#include "entity/EntityExtension.h"
#include "entity/EntityGroups.h"
#include "entity/EntityLogicTypes.h"
#include "entity/MatManager.h"
#include "entity/PlayerEntityData.h"
#include "entity/PlayerRenderEntityData.h"
#include "entity/WeaponEntityData.h"
#include "entry/GameEntry.h"
#include "platform/base/Log.h"
#include "platform/entity/EntityManager.h"
#include "platform/scene/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/Transform.h"

namespace arena {

PlayerEntity* PlayerRenderEntity::Owner() const {
    return Data != nullptr ? Data->Owner.Get() : nullptr;
}

void PlayerRenderEntity::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    Data = GetEntityData<PlayerRenderEntityData>();
    PlayerEntity* owner = Owner();
    if (Data == nullptr || owner == nullptr || owner->Data == nullptr) {
        // The player went away while its model was loading.
        HideSelf();
        return;
    }
    _animator = GetGameObject().GetComponentInChildren<platform::Animator>(true);
    if (_animator != nullptr) {
        _animator->Speed = 1.0f;
    }
    owner->CachedPlayerRender(this);
    EntityExtension::AttachEntity(*GameEntry::Entity, *this, owner->Id());
    // Done after attaching, so the pose is relative to the player and the model sits exactly on
    // it.
    CachedTransform().SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));

    _cappoint = CachedTransform().Find("Cappoint");
    const int capId = owner->Data->CapID;
    if (capId != 0) {
        auto cap = std::make_shared<CapEntityData>(EntityExtension::GenerateSerialId(), capId);
        // A model without a Cappoint carries the helmet at its root.
        cap->Target = _cappoint != nullptr ? _cappoint : &CachedTransform();
        cap->Owner = LogicRef<PlayerRenderEntity>::From(this);
        cap->SetPosition(cap->Target->Position());
        EntityExtension::ShowEntity(*GameEntry::Entity, EntityLogicTypes::CapEntity, EntityGroups::Cap, 0,
                                    std::move(cap));
    }
    InitMat();
    if (PlayerServices::CurGameType() == GameType::Championships) {
        auto weapon =
            std::make_shared<WeaponEntityData>(EntityExtension::GenerateSerialId(), PlayerEntity::WeaponTypeId);
        platform::Transform* firePoint = CachedTransform().Find("FirePoint");
        weapon->Target = firePoint != nullptr ? firePoint : &CachedTransform();
        weapon->SetPosition(weapon->Target->Position());
        // The id has to be taken before the data is moved away below; OnHide needs it to remove
        // the weapon.
        _weaponId = weapon->Id();
        EntityExtension::ShowEntity(*GameEntry::Entity, EntityLogicTypes::WeaponEntity, EntityGroups::Cap, 0,
                                    std::move(weapon));
    }
}

void PlayerRenderEntity::InitMat() {
    PlayerEntity* owner = Owner();
    if (owner == nullptr) {
        return;
    }
    auto* mesh = GetGameObject().GetComponentInChildren<platform::MeshRenderer>(true);
    const std::optional<glm::vec4> material = MatManager::Instance().GetPlayerMat(owner->GetCampType());
    // The camp's material replaces only slot 0; a missing mesh, camp material or slot leaves the
    // model's look as it is.
    if (mesh != nullptr && material.has_value() && !mesh->Materials.empty()) {
        mesh->Materials[0] = *material;
    }
}

bool PlayerRenderEntity::AcceptCap(CapEntity* cap, int capTypeId) {
    PlayerEntity* owner = Owner();
    // The wanted type can change through RefreshCap while a helmet is loading, so one of an
    // outdated type is refused.
    if (cap == nullptr || owner == nullptr || owner->Data == nullptr || owner->Data->CapID != capTypeId) {
        return false;
    }
    if (_capEntity != nullptr && _capEntity != cap) {
        CapEntity* old = _capEntity;
        // Cleared before hiding, so a ForgetCap raised during HideSelf would find nothing of the
        // old helmet here.
        _capEntity = nullptr;
        old->HideSelf();
    }
    _capEntity = cap;
    return true;
}

void PlayerRenderEntity::ForgetCap(CapEntity* cap) {
    if (_capEntity == cap) {
        _capEntity = nullptr;
    }
}

void PlayerRenderEntity::RefreshCap(int id) {
    // Records the wanted type only; no helmet is shown or hidden here.
    if (PlayerEntity* owner = Owner(); owner != nullptr && owner->Data != nullptr) {
        owner->Data->CapID = id;
    }
}

void PlayerRenderEntity::OnHide(bool isShutdown, const std::any& userData) {
    if (_capEntity != nullptr) {
        CapEntity* cap = _capEntity;
        _capEntity = nullptr;
        cap->HideSelf();
    }
    // The weapon may be shown or still loading, so both cases are tested before it is hidden by
    // id.
    if (_weaponId != 0 && (GameEntry::Entity->HasEntity(_weaponId) || GameEntry::Entity->IsLoadingEntity(_weaponId))) {
        GameEntry::Entity->HideEntity(_weaponId);
    }
    _weaponId = 0;
    // Must come before Data is cleared, because Owner() resolves the player through it.
    if (PlayerEntity* owner = Owner()) {
        owner->ForgetPlayerRender(this);
    }
    _animator = nullptr;
    _cappoint = nullptr;
    Data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

}  // namespace arena
