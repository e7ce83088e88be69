/*
 * Keeps a clamped value in m_Value and makes the fill's anchors follow it. A press or drag goes
 * from SetFromPointer through SetNormalizedValue to SetValue, which raises OnValueChanged when the
 * value really changes. ReadFields stores a value without touching the fill or raising the event;
 * Awake then finds the fill and brings it up to date.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

float Slider::Clamp(float value) const {
    // The limits may be given in either order, while std::clamp needs low not above high.
    const float low = std::min(MinValue, MaxValue);
    const float high = std::max(MinValue, MaxValue);
    value = std::clamp(value, low, high);
    return WholeNumbers ? std::round(value) : value;
}

void Slider::SetValueWithoutNotify(float value) {
    m_Value = Clamp(value);
    UpdateFill();
}

void Slider::SetValue(float value) {
    const float clamped = Clamp(value);
    // Compared after clamping, so dragging past an end or within one whole-number step raises no
    // further events.
    if (clamped == m_Value) {
        return;
    }
    SetValueWithoutNotify(clamped);
    OnValueChanged.Invoke(m_Value);
}

float Slider::NormalizedValue() const {
    if (MaxValue == MinValue) {
        return 0.0f;
    }
    // Reversed limits work too, as both signs flip: from 20 to 10, the value 15 gives -5 / -10 =
    // 0.5.
    return (m_Value - MinValue) / (MaxValue - MinValue);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(MinValue + (MaxValue - MinValue) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::UpdateFill() {
    if (FillRect == nullptr) {
        return;
    }
    const float t = NormalizedValue();
    const bool horizontal = Direction == SliderDirection::LeftToRight || Direction == SliderDirection::RightToLeft;
    const bool reversed = Direction == SliderDirection::RightToLeft || Direction == SliderDirection::TopToBottom;
    const int axis = horizontal ? 0 : 1;
    // At t = 0.25 an unreversed fill spans 0 to 0.25 and a reversed one 0.75 to 1; the other axis
    // keeps its anchors.
    FillRect->AnchorMin[axis] = reversed ? 1.0f - t : 0.0f;
    FillRect->AnchorMax[axis] = reversed ? 1.0f : t;
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
    const auto* rect = GetGameObject().GetComponent<RectTransform>();
    if (rect == nullptr || !IsInteractable()) {
        return;
    }
    const UIRect world = rect->WorldRect();
    const bool horizontal = Direction == SliderDirection::LeftToRight || Direction == SliderDirection::RightToLeft;
    const int axis = horizontal ? 0 : 1;
    const float length = world.Size()[axis];
    if (length <= 0.0f) {
        return;
    }
    // A rectangle starting at 100 and 200 long, pressed at 150, gives 0.25, or 0.75 when reversed.
    // Positions outside it are clamped in SetNormalizedValue.
    float t = (eventData.Position[axis] - world.Min[axis]) / length;
    if (Direction == SliderDirection::RightToLeft || Direction == SliderDirection::TopToBottom) {
        t = 1.0f - t;
    }
    SetNormalizedValue(t);
}

void Slider::Awake() {
    if (FillRect == nullptr && !m_FillRectName.empty()) {
        if (Transform* fill = GetTransform().Find(m_FillRectName)) {
            FillRect = fill->GetGameObject().GetComponent<RectTransform>();
        }
    }
    UpdateFill();
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    SetFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    SetFromPointer(eventData);
}

bool Slider::ReadFields(ComponentFields& fields) {
    ReadSelectableFields(fields);
    fields.Read("minValue", MinValue);
    fields.Read("maxValue", MaxValue);
    fields.Read("wholeNumbers", WholeNumbers);
    fields.ReadEnum("direction", Direction,
                    {{"leftToRight", SliderDirection::LeftToRight},
                     {"rightToLeft", SliderDirection::RightToLeft},
                     {"bottomToTop", SliderDirection::BottomToTop},
                     {"topToBottom", SliderDirection::TopToBottom}});
    fields.Read("fillRect", m_FillRectName);
    // Read after the limits and WholeNumbers because Clamp uses them.
    float value = m_Value;
    fields.Read("value", value);
    m_Value = Clamp(value);
    return fields.Errors().empty();
}

}  // namespace platform
