#pragma once

#include <functional>
#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/CallbackList.h"
#include "platform/scene/Component.h"

namespace platform {

class GameObject;
class ScrollRect;
class Transform;

// A long list shown through a scroll rect with only as many item objects as fit in the viewport (plus one):
// items that scroll out are handed back to the provider for the data index that scrolls in. Lives on the
// object of its ScrollRect; the list runs along the scroll rect's vertical axis unless only horizontal is set.
class RecyclingList : public Component {
public:
    // Makes one new item object under the content (called only while the pool has too few).
    using ItemFactory = std::function<GameObject&(Transform& content)>;
    // Fills an item object with the data at an index (called whenever an object takes a new index).
    using ItemProvider = std::function<void(GameObject& item, int dataIndex)>;
    // Size of the item at an index along the list's axis, reference pixels.
    using ItemSizeProvider = std::function<float(int dataIndex)>;

    ItemFactory Factory;
    ItemProvider Provider;
    ItemSizeProvider SizeProvider;  // empty: every item is ItemSize
    float ItemSize = 100.0f;        // [Units: reference pixels] [Limit: > 0]
    float Spacing = 0.0f;           // [Units: reference pixels] [Limit: >= 0]

    int ItemCount() const { return m_ItemCount; }
    void SetItemCount(int count);
    // New count, the list back at its start (keepPosition: stays where it was, clamped), every item refilled.
    void ReloadData(bool keepPosition = false);
    // Fills the visible items again without moving them.
    void RefreshActiveItems();
    // Scrolls so the item's leading edge is at the viewport's leading edge (as far as the content allows).
    void JumpToDataIndex(int dataIndex);
    float ScrollPosition() const;
    void SetScrollPosition(float position);
    float ItemStart(int dataIndex) const;
    float ContentLength() const;
    // Data index -> item object, for the items in view.
    const std::map<int, GameObject*>& ActiveItems() const { return m_Active; }
    GameObject* GetItem(int dataIndex) const;
    // Every item object this list has made, in view or pooled.
    int InstanceCount() const { return static_cast<int>(m_Active.size() + m_Pool.size()); }

    ScrollRect* GetScrollRect() const;

    bool ReadFields(ComponentFields& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool IsVertical() const;
    void RebuildOffsets();
    void Layout();
    void Place(GameObject& item, int dataIndex) const;

    int m_ItemCount = 0;
    std::vector<float> m_Starts;  // leading edge of each item, then the content length
    std::map<int, GameObject*> m_Active;
    std::vector<GameObject*> m_Pool;
    CallbackList<const glm::vec2&>::HandlerId m_ScrollHandler = 0;
    bool m_InLayout = false;
};

}  // namespace platform
