/*
 * Flips a switch on a click, keeps the check mark object in step with it and tells listeners only
 * when the value really changes.
 */
#include "platform/ui/Toggle.h"

#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"

namespace platform {

void Toggle::SetIsOnWithoutNotify(bool isOn) {
    m_IsOn = isOn;
    if (Graphic != nullptr) {
        Graphic->SetActive(isOn);
    }
}

void Toggle::SetIsOn(bool isOn) {
    if (m_IsOn == isOn) {
        return;
    }
    // The value and the check mark change first, so a listener that reads IsOn() gets the new
    // state.
    SetIsOnWithoutNotify(isOn);
    OnValueChanged.Invoke(isOn);
}

void Toggle::OnPointerClick(PointerEventData& /*eventData*/) {
    if (IsInteractable()) {
        SetIsOn(!m_IsOn);
    }
}

bool Toggle::ReadFields(ComponentFields& fields) {
    ReadSelectableFields(fields);
    fields.Read("isOn", m_IsOn);
    return fields.Errors().empty();
}

}  // namespace platform
