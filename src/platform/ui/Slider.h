#pragma once

#include <string>

#include "platform/scene/CallbackList.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Selectable.h"

namespace platform {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between MinValue and MaxValue, set in code or by pressing and dragging along the slider's rectangle.
// FillRect, when set, has its anchors follow the value.
class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
public:
    float MinValue = 0.0f;
    float MaxValue = 1.0f;
    bool WholeNumbers = false;
    SliderDirection Direction = SliderDirection::LeftToRight;
    RectTransform* FillRect = nullptr;
    CallbackList<float> OnValueChanged;

    float Value() const { return m_Value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    bool UseDragThreshold() const override { return false; }
    bool ReadFields(ComponentFields& fields) override;

protected:
    void Awake() override;

private:
    float Clamp(float value) const;
    void UpdateFill();
    void SetFromPointer(const PointerEventData& eventData);

    float m_Value = 0.0f;
    std::string m_FillRectName;  // a layout names the fill by child name
};

}  // namespace platform
