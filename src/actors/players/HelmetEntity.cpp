/*
 * Puts a helmet on a menu player model when it is shown and undoes the layer change when it is
 * hidden. Showing first checks that the model still wants this helmet, then attaches it and zeroes
 * its local pose.
 */
#include "actors/players/HelmetEntity.h"

#include "actors/players/UIPlayerEntity.h"
#include "entity/HelmetEntityData.h"
#include "entity/UIPlayerEntityData.h"
#include "entry/GameEntry.h"
#include "platform/entity/EntityManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace arena {

void HelmetEntity::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    Data = GetEntityData<HelmetEntityData>();
    UIPlayerEntity* parent = Data != nullptr ? Data->Parent.Get() : nullptr;
    // A helmet that finishes loading after the model changed helmets (or hid) is dropped.
    if (parent == nullptr || parent->Data == nullptr || parent->Data->HelmetId != Data->TypeId()) {
        HideSelf();
        return;
    }
    // A model without a helmet point carries the helmet at its own root.
    platform::Transform* point = parent->Cappoint != nullptr ? parent->Cappoint : &parent->CachedTransform();
    GameEntry::Entity->AttachEntity(Id(), parent->Id(), point);
    // Set after attaching, because these values are relative to the new parent.
    CachedTransform().SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    CachedTransform().SetLocalScale(glm::vec3(1.0f));
    SetLayers(MenuLayer);
}

void HelmetEntity::OnHide(bool isShutdown, const std::any& userData) {
    SetLayers(0);
    Data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

void HelmetEntity::SetLayers(int layer) {
    GetGameObject().SetLayer(layer);
    // Only the helmet's root and its first child change layer; deeper objects keep theirs.
    if (platform::Transform* first = CachedTransform().GetChild(0)) {
        first->GetGameObject().SetLayer(layer);
    }
}

}  // namespace arena
