/*
 * Keeps a weapon on its target node by copying the node's world position and rotation on each
 * update, and leaves it where it is while data or target is absent.
 */
#include "actors/players/WeaponEntity.h"

#include "entity/WeaponEntityData.h"
#include "platform/scene/Transform.h"

namespace arena {

void WeaponEntity::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    Data = GetEntityData<WeaponEntityData>();
}

void WeaponEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Entity::OnUpdate(elapseSeconds, realElapseSeconds);
    if (Data == nullptr || Data->Target == nullptr) {
        return;
    }
    CachedTransform().SetPositionAndRotation(Data->Target->Position(), Data->Target->Rotation());
}

}  // namespace arena
