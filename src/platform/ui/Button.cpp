/*
 * Passes pointer events on to the callback lists. Each handler checks interactability anew, so
 * disabling the button mid-press also silences the release.
 */
#include "platform/ui/Button.h"

namespace platform {

void Button::OnPointerDown(PointerEventData& eventData) {
    if (IsInteractable()) {
        OnPointerDownEvent.Invoke(eventData);
    }
}

void Button::OnPointerUp(PointerEventData& eventData) {
    if (IsInteractable()) {
        OnPointerUpEvent.Invoke(eventData);
    }
}

void Button::OnPointerClick(PointerEventData& /*eventData*/) {
    if (IsInteractable()) {
        OnClick.Invoke();
    }
}

}  // namespace platform
