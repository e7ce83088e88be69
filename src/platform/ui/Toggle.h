#pragma once

#include "platform/scene/CallbackList.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Selectable.h"

namespace platform {

// An on/off switch flipped by a click. Graphic, when set, is the check mark shown while on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    CallbackList<bool> OnValueChanged;
    GameObject* Graphic = nullptr;

    bool IsOn() const { return m_IsOn; }
    void SetIsOn(bool isOn);
    // Sets the value without raising OnValueChanged.
    void SetIsOnWithoutNotify(bool isOn);

    void OnPointerClick(PointerEventData& eventData) override;
    bool ReadFields(ComponentFields& fields) override;

private:
    bool m_IsOn = false;
};

}  // namespace platform
