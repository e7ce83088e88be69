/*
 * Keeps the items of one kind in two lists, active and idle, and moves them between these. ShowHUD
 * takes an idle item or builds one from the template, and Refresh releases those that report they
 * are done. Init must succeed first, which requires the instance root to be set.
 */
#include "ui/match/HUDItemManager.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/match/HUDItem.h"

namespace arena {

bool HUDItemManager::Init(const std::string& name) {
    m_Name = name;
    if (m_HUDInstanceRoot == nullptr) {
        platform::Log::Error("You must set instance root first.");
        m_Ready = false;
        return false;
    }
    m_CachedCanvas = m_HUDInstanceRoot->GetGameObject().GetComponentInParent<platform::Canvas>(true);
    m_ActiveItems.clear();
    m_Ready = true;
    return true;
}

// Re-uses the item pooled last. OnCreate and the created count belong to new instances and are
// skipped for pooled ones.
HUDItem* HUDItemManager::CreateItem() {
    if (!m_HUDItemObjectPool.empty()) {
        HUDItem* item = m_HUDItemObjectPool.back();
        m_HUDItemObjectPool.pop_back();
        return item;
    }
    if (!m_HUDItemTemplate) {
        return nullptr;
    }
    HUDItem& item = m_HUDItemTemplate(m_HUDInstanceRoot->GetTransform());
    item.GetTransform().SetLocalScale(glm::vec3(1.0f));
    item.OnCreate();
    ++m_Created;
    return &item;
}

HUDItem* HUDItemManager::ShowHUD(platform::Transform* t) {
    if (!m_Ready) {
        return nullptr;
    }
    HUDItem* item = CreateItem();
    if (item == nullptr) {
        return nullptr;
    }
    m_ActiveItems.push_back(item);
    // SetPlacing reaches active items only, so one coming from the pool may carry an outdated
    // setting; it is renewed before Init.
    item->SetPlaced(m_Placing);
    item->Init(*m_HUDInstanceRoot, t);
    return item;
}

// With the default capacity of 16, an item released while 16 are idle is destroyed.
void HUDItemManager::Release(HUDItem& item) {
    item.Reset();
    if (static_cast<int>(m_HUDItemObjectPool.size()) < m_InstanceCapacity) {
        m_HUDItemObjectPool.push_back(&item);
    } else {
        platform::GameObject::Destroy(&item.GetGameObject());
    }
}

void HUDItemManager::Refresh() {
    // Walks backwards so that erasing is harmless to the rest: of three items, removing index 1
    // shifts the former index 2, already visited, and index 0 comes next. The erase also keeps the
    // showing order.
    for (std::size_t i = m_ActiveItems.size(); i-- > 0;) {
        HUDItem* item = m_ActiveItems[i];
        if (item->FollowedGone()) {
            item->HideHUD();
        }
        if (!item->Refresh()) {
            m_ActiveItems.erase(m_ActiveItems.begin() + static_cast<std::ptrdiff_t>(i));
            Release(*item);
        }
    }
}

void HUDItemManager::SetPlacing(bool placing) {
    if (placing == m_Placing) {
        return;
    }
    m_Placing = placing;
    for (HUDItem* item : m_ActiveItems) {
        item->SetPlaced(placing);
    }
}

void HUDItemManager::HideAll() {
    for (HUDItem* item : m_ActiveItems) {
        item->HideHUD();
    }
    Refresh();
}

}  // namespace arena
