/*
 * Scrolls by writing the content's AnchoredPosition, which is also where the current offset is
 * read back from. Drags and the normalized setters each work out a wanted offset and pass it to
 * SetScrollOffset, which clamps it, moves the content and raises OnValueChanged. ReadFields keeps
 * just the child names; Awake looks them up, so it has to run after the fields are read.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>

#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

namespace {

RectTransform* FindRect(Transform& from, const std::string& name) {
    Transform* found = name.empty() ? nullptr : from.Find(name);
    return found ? found->GetGameObject().GetComponent<RectTransform>() : nullptr;
}

}  // namespace

void ScrollRect::Awake() {
    if (Content == nullptr) {
        Content = FindRect(GetTransform(), m_ContentName);
    }
    if (Viewport == nullptr) {
        Viewport = FindRect(GetTransform(), m_ViewportName);
    }
}

RectTransform* ScrollRect::ViewRect() const {
    return Viewport ? Viewport : GetGameObject().GetComponent<RectTransform>();
}

glm::vec2 ScrollRect::ViewportSize() const {
    const RectTransform* view = ViewRect();
    return view ? view->RectSize() : glm::vec2(0.0f);
}

glm::vec2 ScrollRect::MaxScrollOffset() const {
    if (Content == nullptr) {
        return glm::vec2(0.0f);
    }
    // Content 320 long in a viewport of 200 can scroll by 120. Content shorter than the viewport
    // gives 0, not a negative range that would put the clamp's upper limit below its lower one.
    return glm::max(Content->RectSize() - ViewportSize(), glm::vec2(0.0f));
}

glm::vec2 ScrollRect::ScrollOffset() const {
    if (Content == nullptr) {
        return glm::vec2(0.0f);
    }
    // Scrolling right moves the content left, hence the negated x; scrolling down moves it up,
    // which is positive y.
    return glm::vec2(-Content->AnchoredPosition.x, Content->AnchoredPosition.y);
}

void ScrollRect::SetScrollOffset(glm::vec2 offset) {
    if (Content == nullptr) {
        return;
    }
    const glm::vec2 clamped = glm::clamp(offset, glm::vec2(0.0f), MaxScrollOffset());
    const glm::vec2 old = ScrollOffset();
    // Written before the event so that handlers reading ScrollOffset see the new value.
    Content->AnchoredPosition = glm::vec2(-clamped.x, clamped.y);
    if (clamped != old) {
        OnValueChanged.Invoke(clamped);
    }
}

float ScrollRect::VerticalNormalizedPosition() const {
    const float range = MaxScrollOffset().y;
    // With a range of 120 and an offset of 30 this is 0.75. Content that fits counts as being at
    // the top, which also avoids dividing by zero.
    return range <= 0.0f ? 1.0f : 1.0f - ScrollOffset().y / range;
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    glm::vec2 offset = ScrollOffset();
    offset.y = (1.0f - std::clamp(value, 0.0f, 1.0f)) * MaxScrollOffset().y;
    SetScrollOffset(offset);
}

float ScrollRect::HorizontalNormalizedPosition() const {
    const float range = MaxScrollOffset().x;
    return range <= 0.0f ? 0.0f : ScrollOffset().x / range;
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    glm::vec2 offset = ScrollOffset();
    offset.x = std::clamp(value, 0.0f, 1.0f) * MaxScrollOffset().x;
    SetScrollOffset(offset);
}

void ScrollRect::OnBeginDrag(PointerEventData& /*eventData*/) {
    m_Dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    const float scale = eventData.CanvasScale > 0.0f ? eventData.CanvasScale : 1.0f;
    // Turns the pointer's movement into reference pixels, the unit of the offset: 20 pixels at
    // scale 2 scroll by 10.
    const glm::vec2 delta = eventData.Delta / scale;
    glm::vec2 offset = ScrollOffset();
    // Dragging up moves the content up, which shows what lies further down.
    if (Vertical) {
        offset.y += delta.y;
    }
    if (Horizontal) {
        offset.x -= delta.x;
    }
    SetScrollOffset(offset);
}

void ScrollRect::OnEndDrag(PointerEventData& /*eventData*/) {
    m_Dragging = false;
}

bool ScrollRect::ReadFields(ComponentFields& fields) {
    fields.Read("horizontal", Horizontal);
    fields.Read("vertical", Vertical);
    fields.Read("content", m_ContentName);
    fields.Read("viewport", m_ViewportName);
    return fields.Errors().empty();
}

}  // namespace platform
