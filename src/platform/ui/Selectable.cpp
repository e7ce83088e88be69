/*
 * Works out afresh on each call whether a widget may react, from its flag, its active and enabled
 * state and its canvas groups.
 */
#include "platform/ui/Selectable.h"

#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace platform {

bool Selectable::IsInteractable() const {
    return Interactable && IsActiveAndEnabled() && CanvasGroup::EffectiveInteractable(GetGameObject());
}

bool Selectable::ReadSelectableFields(ComponentFields& fields) {
    fields.Read("interactable", Interactable);
    return fields.Errors().empty();
}

}  // namespace platform
