#pragma once

#include "platform/scene/CallbackList.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Selectable.h"

namespace platform {

// A press-and-release target. OnClick fires only when the release is over the button that took the press;
// down and up fire for every press the button takes. Nothing fires while it is not interactable.
class Button : public Selectable, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    CallbackList<> OnClick;
    CallbackList<const PointerEventData&> OnPointerDownEvent;
    CallbackList<const PointerEventData&> OnPointerUpEvent;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;

    bool ReadFields(ComponentFields& fields) override { return ReadSelectableFields(fields); }
};

}  // namespace platform
