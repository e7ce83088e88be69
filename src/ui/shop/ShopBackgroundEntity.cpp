/*
 * Dresses the stand by showing one brick entity at each numbered slot under "Wood". OnShow finds
 * that node and passes the data's bricks id to ChangeSkin, which hides the earlier bricks before
 * it asks for new ones; OnHide takes them away again. CurrentSkinId holds the id last asked for,
 * with 0 for a bare stand.
 */
#include "ui/shop/ShopBackgroundEntity.h"

#include <memory>
#include <string>

#include "core/DataManager.h"
#include "entity/EntityExtension.h"
#include "entity/EntityGroups.h"
#include "entity/ShopBackgroundEntityData.h"
#include "entity/ShopBricksEntityData.h"
#include "entry/GameEntry.h"
#include "platform/base/Log.h"
#include "platform/entity/EntityManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "ui/shop/ShopBricksEntity.h"

namespace arena {

void ShopBackgroundEntity::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    m_Data = GetEntityData<ShopBackgroundEntityData>();
    WoodTransform = CachedTransform().Find("Wood");
    if (WoodTransform == nullptr) {
        platform::Log::Error("Shop background has no child 'Wood'.");
    }
    // Cleared first so that ChangeSkin does not take a skin from an earlier showing as present.
    CurrentSkinId = 0;
    ChangeSkin(m_Data != nullptr ? m_Data->BricksId : 0);
}

void ShopBackgroundEntity::OnHide(bool isShutdown, const std::any& userData) {
    HideChildEntities();
    CurrentSkinId = 0;
    m_Data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

void ShopBackgroundEntity::ChangeSkin(int id) {
    if (id == 0) {
        // Clearing a stand that has no skin returns at once and leaves the slots as they are.
        if (CurrentSkinId != 0) {
            HideChildEntities();
            CurrentSkinId = 0;
            ShowSlots(false);
        }
        return;
    }
    // Runs even when the same id is asked for again, as two sets of bricks would otherwise share
    // the slots.
    HideChildEntities();
    CurrentSkinId = id;
    if (WoodTransform == nullptr) {
        return;
    }
    // Only the entity type is swapped: for 20002 the bricks use FoodsDefaultID while CurrentSkinId
    // stays 20002.
    const int typeId = id == RecordDefaultBricksId ? DataManager::Instance().FoodsDefaultID : id;
    // Slots are named from "1" to "18", hence the count from 1. A missing one is logged and the
    // rest are still filled.
    for (int k = 1; k <= SlotCount; ++k) {
        platform::Transform* slot = WoodTransform->Find(std::to_string(k));
        if (slot == nullptr) {
            platform::Log::Error("Shop background has no slot 'Wood/{0}'.", k);
            continue;
        }
        // The slot's own box only stands in for a brick until one is shown.
        slot->GetGameObject().SetActive(false);
        auto brick = std::make_shared<ShopBricksEntityData>(EntityExtension::GenerateSerialId(), typeId);
        brick->Parent = LogicRef<ShopBackgroundEntity>::From(this);
        brick->SetPosition(slot->Position());
        brick->SetRotation(slot->LocalRotation());
        EntityExtension::ShowEntity(*GameEntry::Entity, ShopBricksEntity::LogicTypeName, EntityGroups::Default, 0,
                                    std::move(brick));
    }
}

void ShopBackgroundEntity::HideChildEntities() {
    // Without an entity manager there are no children to look up, and OnHide can still finish.
    if (GameEntry::Entity == nullptr) {
        return;
    }
    for (platform::EntityInstance* child : GameEntry::Entity->GetChildEntities(Id())) {
        GameEntry::Entity->HideEntity(*child);
    }
}

void ShopBackgroundEntity::ShowSlots(bool show) {
    if (WoodTransform == nullptr) {
        return;
    }
    for (int k = 1; k <= SlotCount; ++k) {
        // A missing slot is passed over silently here, as ChangeSkin already logs it when placing
        // bricks.
        if (platform::Transform* slot = WoodTransform->Find(std::to_string(k))) {
            slot->GetGameObject().SetActive(show);
        }
    }
}

}  // namespace arena
