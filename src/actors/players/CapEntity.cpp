/*
 * Keeps a helmet on a player's model by copying a target transform on each update instead of
 * attaching to it. OnShow asks the owner to accept the helmet and picks the target, OnUpdate
 * follows it, and OnHide tells the owner to forget it.
 */
#include "actors/players/CapEntity.h"

#include "actors/players/PlayerRenderEntity.h"
#include "entity/CapEntityData.h"
#include "platform/scene/Transform.h"

namespace arena {

void CapEntity::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    Data = GetEntityData<CapEntityData>();
    PlayerRenderEntity* owner = Data != nullptr ? Data->Owner.Get() : nullptr;
    // A helmet that arrives after the player changed helmets (or went away) is not wanted any more.
    if (owner == nullptr || !owner->AcceptCap(this, Data->TypeId())) {
        // Data is cleared before hiding, so OnHide skips ForgetCap for a helmet the owner refused.
        Data = nullptr;
        HideSelf();
        return;
    }
    // Without a cap point the helmet follows the owner's root transform.
    Data->Target = owner->GetCappoint() != nullptr ? owner->GetCappoint() : &owner->CachedTransform();
}

void CapEntity::OnHide(bool isShutdown, const std::any& userData) {
    if (Data != nullptr) {
        if (PlayerRenderEntity* owner = Data->Owner.Get()) {
            owner->ForgetCap(this);
        }
    }
    Data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

void CapEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Entity::OnUpdate(elapseSeconds, realElapseSeconds);
    if (Data == nullptr || Data->Target == nullptr || Data->Owner.Get() == nullptr) {
        return;
    }
    CachedTransform().SetPositionAndRotation(Data->Target->Position(), Data->Target->Rotation());
}

}  // namespace arena
