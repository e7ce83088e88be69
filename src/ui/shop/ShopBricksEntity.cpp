/*
 * Stands one wooden piece on the background's wood node and grows it to full size. OnShow reads
 * the entity data, gives up if the parent is gone, and otherwise attaches, places and scales the
 * piece; OnHide takes back the layer, scale and data so the object can be shown again. Both cancel
 * the tween by the piece's own transform, which is its key.
 */
#include "ui/shop/ShopBricksEntity.h"

#include <memory>

#include "entity/ShopBricksEntityData.h"
#include "entry/GameEntry.h"
#include "platform/entity/EntityManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "ui/shop/ShopBackgroundEntity.h"

namespace arena {

void ShopBricksEntity::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    m_Data = GetEntityData<ShopBricksEntityData>();
    ShopBackgroundEntity* background = m_Data != nullptr ? m_Data->Parent.Get() : nullptr;
    // A piece that finishes loading after its background went away has nowhere to stand.
    if (background == nullptr || background->WoodTransform == nullptr) {
        HideSelf();
        return;
    }
    platform::Transform& transform = CachedTransform();
    GameEntry::Entity->AttachEntity(Id(), background->Id(), background->WoodTransform);
    transform.SetPosition(m_Data->Position());
    transform.SetLocalRotation(m_Data->Rotation());
    SetLayers(ShownLayer);
    transform.SetLocalScale(glm::vec3(StartScale));
    platform::Transform* target = &transform;
    // Stops a tween left on this transform, so that two of them do not write the scale against
    // each other.
    GameEntry::Tween->Kill(target);
    GameEntry::Tween->To<glm::vec3>(
        target, [target] { return target->LocalScale(); },
        [target](const glm::vec3& value) { target->SetLocalScale(value); }, glm::vec3(1.0f), GrowTime);
}

void ShopBricksEntity::OnHide(bool isShutdown, const std::any& userData) {
    GameEntry::Tween->Kill(&CachedTransform());
    CachedTransform().SetLocalScale(glm::vec3(1.0f));
    SetLayers(HiddenLayer);
    m_Data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

// Goes one level down: the layer is set on the object and its direct children, not on deeper
// nodes.
void ShopBricksEntity::SetLayers(int layer) {
    GetGameObject().SetLayer(layer);
    platform::Transform& transform = CachedTransform();
    for (std::size_t k = 0; k < transform.ChildCount(); ++k) {
        transform.GetChild(static_cast<int>(k))->GetGameObject().SetLayer(layer);
    }
}

}  // namespace arena
