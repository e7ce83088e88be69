#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/scene/CallbackList.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {

class RectTransform;

// A viewport over a larger content rectangle moved by dragging. The content is anchored at the viewport's top
// (vertical) or left (horizontal) edge; the scroll offset is how far it has moved from there, in reference pixels,
// clamped to [0, content size - viewport size]. No inertia, so headless runs replay exactly.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    RectTransform* Content = nullptr;
    RectTransform* Viewport = nullptr;  // nullptr: this object's rectangle
    bool Horizontal = false;
    bool Vertical = true;
    CallbackList<const glm::vec2&> OnValueChanged;  // the scroll offset

    glm::vec2 ScrollOffset() const;
    void SetScrollOffset(glm::vec2 offset);
    glm::vec2 MaxScrollOffset() const;
    glm::vec2 ViewportSize() const;
    // 1 at the top, 0 at the bottom (Unity's convention); 0 at the left, 1 at the right.
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    bool IsDragging() const { return m_Dragging; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    bool ReadFields(ComponentFields& fields) override;

protected:
    void Awake() override;

private:
    RectTransform* ViewRect() const;

    bool m_Dragging = false;
    std::string m_ContentName;
    std::string m_ViewportName;
};

}  // namespace platform
