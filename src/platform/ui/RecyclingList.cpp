/*
 * Shows a long list through a small set of item objects by laying out only the indexes that
 * overlap the viewport. ReloadData turns item sizes into the running starts in m_Starts and sizes
 * the scroll content. Layout then searches those starts, moves objects between m_Active and m_Pool
 * and has Provider fill each object that takes a new index. Scrolling reaches Layout through the
 * handler added in Awake. A new count or new sizes need a ReloadData before the next Layout.
 */
#include "platform/ui/RecyclingList.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace platform {

ScrollRect* RecyclingList::GetScrollRect() const {
    return GetGameObject().GetComponent<ScrollRect>();
}

void RecyclingList::Awake() {
    // The handler captures this, so OnDestroy has to remove it or the scroll rect could call into
    // a destroyed list.
    if (ScrollRect* scroll = GetScrollRect()) {
        m_ScrollHandler = scroll->OnValueChanged.Add([this](const glm::vec2&) { Layout(); });
    }
}

void RecyclingList::OnDestroy() {
    if (ScrollRect* scroll = GetScrollRect(); scroll && m_ScrollHandler != 0) {
        scroll->OnValueChanged.Remove(m_ScrollHandler);
    }
}

bool RecyclingList::IsVertical() const {
    const ScrollRect* scroll = GetScrollRect();
    return scroll == nullptr || scroll->Vertical || !scroll->Horizontal;
}

void RecyclingList::SetItemCount(int count) {
    m_ItemCount = std::max(0, count);
}

// Builds a running sum with one extra slot for the content length. Three items of 100 with spacing
// 10 give 0, 110, 220 and 320: the last item adds no spacing.
void RecyclingList::RebuildOffsets() {
    m_Starts.assign(static_cast<std::size_t>(m_ItemCount) + 1, 0.0f);
    float position = 0.0f;
    for (int i = 0; i < m_ItemCount; ++i) {
        m_Starts[static_cast<std::size_t>(i)] = position;
        float size = SizeProvider ? SizeProvider(i) : ItemSize;
        // The test is negated to catch NaN as well. Positive sizes also help keep m_Starts
        // ascending, which the binary search in Layout needs.
        if (!(size > 0.0f)) {
            size = 1.0f;  // a zero or negative size would make every item visible at once
        }
        position += size + (i + 1 < m_ItemCount ? Spacing : 0.0f);
    }
    m_Starts[static_cast<std::size_t>(m_ItemCount)] = position;
    ScrollRect* scroll = GetScrollRect();
    if (scroll != nullptr && scroll->Content != nullptr) {
        RectTransform& content = *scroll->Content;
        if (IsVertical()) {
            content.AnchorMin = glm::vec2(0.0f, 1.0f);
            content.AnchorMax = glm::vec2(1.0f, 1.0f);
            content.Pivot = glm::vec2(0.5f, 1.0f);
            content.SizeDelta = glm::vec2(0.0f, position);
        } else {
            content.AnchorMin = glm::vec2(0.0f, 0.0f);
            content.AnchorMax = glm::vec2(0.0f, 1.0f);
            content.Pivot = glm::vec2(0.0f, 0.5f);
            content.SizeDelta = glm::vec2(position, 0.0f);
        }
    }
}

// Index m_ItemCount is accepted and gives the content length, which Place relies on for the last
// item; an index outside the table gives 0.
float RecyclingList::ItemStart(int dataIndex) const {
    if (dataIndex < 0 || static_cast<std::size_t>(dataIndex) >= m_Starts.size()) {
        return 0.0f;
    }
    return m_Starts[static_cast<std::size_t>(dataIndex)];
}

float RecyclingList::ContentLength() const {
    return m_Starts.empty() ? 0.0f : m_Starts.back();
}

float RecyclingList::ScrollPosition() const {
    const ScrollRect* scroll = GetScrollRect();
    if (scroll == nullptr) {
        return 0.0f;
    }
    return IsVertical() ? scroll->ScrollOffset().y : scroll->ScrollOffset().x;
}

void RecyclingList::SetScrollPosition(float position) {
    ScrollRect* scroll = GetScrollRect();
    if (scroll == nullptr) {
        return;
    }
    glm::vec2 offset = scroll->ScrollOffset();
    (IsVertical() ? offset.y : offset.x) = position;
    scroll->SetScrollOffset(offset);
    // Needed although the scroll handler also lays out: an offset that does not change raises no
    // event.
    Layout();
}

void RecyclingList::JumpToDataIndex(int dataIndex) {
    // Clamping sends a too large index to the last item instead of letting ItemStart answer 0; an
    // empty list goes to 0.
    SetScrollPosition(ItemStart(std::clamp(dataIndex, 0, std::max(0, m_ItemCount - 1))));
}

GameObject* RecyclingList::GetItem(int dataIndex) const {
    auto it = m_Active.find(dataIndex);
    return it == m_Active.end() ? nullptr : it->second;
}

void RecyclingList::Place(GameObject& item, int dataIndex) const {
    auto* rect = item.GetComponent<RectTransform>();
    if (rect == nullptr) {
        rect = &item.AddComponent<RectTransform>();
    }
    const float start = ItemStart(dataIndex);
    // Undoes the sum from RebuildOffsets: with starts 110 and 220 and spacing 10 the size is 100.
    // The last item had no spacing added, so none is taken off.
    const float size = ItemStart(dataIndex + 1) - start - (dataIndex + 1 < m_ItemCount ? Spacing : 0.0f);
    if (IsVertical()) {
        rect->AnchorMin = glm::vec2(0.0f, 1.0f);
        rect->AnchorMax = glm::vec2(1.0f, 1.0f);
        rect->Pivot = glm::vec2(0.5f, 1.0f);
        rect->AnchoredPosition = glm::vec2(0.0f, -start);
        rect->SizeDelta = glm::vec2(0.0f, size);
    } else {
        rect->AnchorMin = glm::vec2(0.0f, 0.0f);
        rect->AnchorMax = glm::vec2(0.0f, 1.0f);
        rect->Pivot = glm::vec2(0.0f, 0.5f);
        rect->AnchoredPosition = glm::vec2(start, 0.0f);
        rect->SizeDelta = glm::vec2(size, 0.0f);
    }
}

void RecyclingList::Layout() {
    // Provider or Factory may scroll the list and so come back here; the nested call is dropped
    // because m_Active is being changed.
    if (m_InLayout) {
        return;
    }
    m_InLayout = true;
    ScrollRect* scroll = GetScrollRect();
    // Starts as an empty range, so without content or items every active object goes back to the
    // pool.
    int first = 0;
    int last = -1;
    if (scroll != nullptr && scroll->Content != nullptr && m_ItemCount > 0) {
        const float viewLength = IsVertical() ? scroll->ViewportSize().y : scroll->ViewportSize().x;
        const float begin = ScrollPosition();
        const float end = begin + viewLength;
        // First item whose trailing edge is past the viewport's leading edge.
        auto lower = std::upper_bound(m_Starts.begin(), m_Starts.end() - 1, begin);
        // upper_bound finds the first start beyond begin, so the item before it is the one begin
        // falls in. With starts 0, 110, 220, begin 115 and a view of 100, first is 1; last stays 1
        // because 220 is not below 215.
        first = std::max(0, static_cast<int>(lower - m_Starts.begin()) - 1);
        last = first;
        while (last + 1 < m_ItemCount && m_Starts[static_cast<std::size_t>(last + 1)] < end) {
            ++last;
        }
    }
    // Hand back what left the view, then fill what entered it.
    for (auto it = m_Active.begin(); it != m_Active.end();) {
        if (it->first < first || it->first > last) {
            it->second->SetActive(false);
            m_Pool.push_back(it->second);
            it = m_Active.erase(it);
        } else {
            ++it;
        }
    }
    for (int index = first; index <= last; ++index) {
        if (m_Active.contains(index)) {
            Place(*m_Active[index], index);
            continue;
        }
        GameObject* item = nullptr;
        if (!m_Pool.empty()) {
            item = m_Pool.back();
            m_Pool.pop_back();
        } else if (Factory && scroll != nullptr && scroll->Content != nullptr) {
            item = &Factory(scroll->Content->GetTransform());
        }
        if (item == nullptr) {
            Log::Error("Recycling list '{0}' has no item factory.", GetGameObject().Name());
            break;
        }
        m_Active[index] = item;
        Place(*item, index);
        item->SetActive(true);
        if (Provider) {
            Provider(*item, index);
        }
    }
    m_InLayout = false;
}

void RecyclingList::ReloadData(bool keepPosition) {
    // Runs first because the clamp in SetScrollOffset uses the new content size.
    RebuildOffsets();
    // Every object is pooled so that Layout treats each visible index as new and calls Provider
    // for it.
    for (auto& [index, item] : m_Active) {
        item->SetActive(false);
        m_Pool.push_back(item);
    }
    m_Active.clear();
    if (ScrollRect* scroll = GetScrollRect()) {
        const glm::vec2 offset = keepPosition ? scroll->ScrollOffset() : glm::vec2(0.0f);
        m_InLayout = true;  // one layout below, not one per offset change
        scroll->SetScrollOffset(offset);
        m_InLayout = false;
    }
    Layout();
}

void RecyclingList::RefreshActiveItems() {
    if (!Provider) {
        return;
    }
    for (auto& [index, item] : m_Active) {
        Provider(*item, index);
    }
}

bool RecyclingList::ReadFields(ComponentFields& fields) {
    fields.Read("itemSize", ItemSize);
    fields.Read("spacing", Spacing);
    if (ItemSize <= 0.0f || Spacing < 0.0f) {
        fields.Error("fields 'itemSize' and 'spacing': itemSize must be above 0, spacing not below 0");
    }
    return fields.Errors().empty();
}

}  // namespace platform
