#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {
class Canvas;
class RectTransform;
class Transform;
}  // namespace platform

namespace arena {

class HUDItem;

// Builds one new instance of an item under parent (our stand-in for copying a template object).
using HUDItemTemplate = std::function<HUDItem&(platform::Transform& parent)>;

// One kind of HUD item: the instances in use, in showing order, and a pool of idle ones under the root.
class HUDItemManager {
public:
    platform::RectTransform* m_HUDInstanceRoot = nullptr;
    int m_InstanceCapacity = 16;  // idle instances kept for re-use [Limit: >= 0]
    HUDItemTemplate m_HUDItemTemplate;

    // Without an instance root: error "You must set instance root first." and the manager stays unusable.
    bool Init(const std::string& name);
    bool IsReady() const { return m_Ready; }

    // A new item following t; nullptr while unusable.
    HUDItem* ShowHUD(platform::Transform* t);
    // Refreshes the items from the last to the first; the ones that are done go back to the pool.
    void Refresh();
    // Puts every item in use back in the pool (the end of a match).
    void HideAll();
    // Whether the items are projected and moved (off in a run nobody watches); items shown later follow suit.
    void SetPlacing(bool placing);

    const std::vector<HUDItem*>& ActiveItems() const { return m_ActiveItems; }
    std::size_t PooledCount() const { return m_HUDItemObjectPool.size(); }
    int CreatedCount() const { return m_Created; }
    const std::string& Name() const { return m_Name; }

private:
    HUDItem* CreateItem();
    void Release(HUDItem& item);

    std::string m_Name;
    bool m_Ready = false;
    bool m_Placing = true;
    platform::Canvas* m_CachedCanvas = nullptr;
    std::vector<HUDItem*> m_ActiveItems;
    std::vector<HUDItem*> m_HUDItemObjectPool;
    int m_Created = 0;
};

}  // namespace arena
