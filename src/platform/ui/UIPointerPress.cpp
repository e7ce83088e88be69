/*
 * Finds UI objects by name, judges whether a pointer could press them now, and sends a press
 * through the router. CheckPressable first reads the object's own state and its canvas groups and
 * raycasts last, so the first failing condition is the one reported. PressAt runs no check: a
 * caller that needs one certain object to take the press calls CheckPressable first and aims with
 * Centre.
 */
#include "platform/ui/UIPointerPress.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace platform {

namespace {

// A button of any kind: something on the object itself that takes a press.
bool HasEnabledHandler(const GameObject& object) {
    for (const auto& component : object.Components()) {
        // Either interface is enough, so an object that reacts only to the press or only to the
        // click counts.
        const bool handler = dynamic_cast<const IPointerDownHandler*>(component.get()) != nullptr ||
                             dynamic_cast<const IPointerClickHandler*>(component.get()) != nullptr;
        if (handler && component->IsActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

bool Interactable(const GameObject& object) {
    if (!CanvasGroup::EffectiveInteractable(object)) {
        return false;
    }
    const auto* selectable = object.GetComponent<Selectable>();
    // Without a Selectable the canvas groups alone decide.
    return selectable == nullptr || selectable->IsInteractable();
}

}  // namespace

GameObject* UIPointerPress::FindActive(GameObject& root, std::string_view name) {
    if (!root.ActiveInHierarchy()) {
        return nullptr;
    }
    // "Panel/Button": the first shown Button under the first shown Panel, for names several views share.
    if (const std::size_t slash = name.find('/'); slash != std::string_view::npos) {
        // The name splits at the first slash, so "A/B/C" finds A and then searches it for "B/C".
        // Only the first shown A is searched; if it lacks the rest, the result is null.
        GameObject* outer = FindActive(root, name.substr(0, slash));
        return outer != nullptr ? FindActive(*outer, name.substr(slash + 1)) : nullptr;
    }
    if (root.Name() == name) {
        return &root;
    }
    for (Transform* child : root.GetTransform().Children()) {
        if (GameObject* found = FindActive(child->GetGameObject(), name)) {
            return found;
        }
    }
    return nullptr;
}

bool UIPointerPress::IsOnTopAt(const PointerRouter& router, const GameObject& object, const glm::vec2& at) {
    const GameObject* hit = router.Raycast(at);
    // Climbs from the hit towards the root, so a hit on a button's label counts as the button,
    // while a hit on the button's parent does not.
    for (const Transform* t = hit != nullptr ? &hit->GetTransform() : nullptr; t != nullptr; t = t->Parent()) {
        if (&t->GetGameObject() == &object) {
            return true;
        }
    }
    return false;
}

bool UIPointerPress::Centre(const GameObject& object, glm::vec2& at) {
    const auto* rect = object.GetComponent<RectTransform>();
    if (rect == nullptr) {
        return false;
    }
    at = rect->WorldRect().Center();
    return true;
}

UIPointerPress::Check UIPointerPress::CheckPressable(const PointerRouter& router, const GameObject& object) {
    if (!object.ActiveInHierarchy() || !HasEnabledHandler(object) || !Interactable(object)) {
        return Check::Inactive;
    }
    // An alpha of exactly 0.5 still passes.
    if (CanvasGroup::EffectiveAlpha(object) < VisibleAlpha) {
        return Check::Invisible;
    }
    glm::vec2 at{0.0f};
    if (!Centre(object, at)) {
        return Check::NoRect;
    }
    return IsOnTopAt(router, object, at) ? Check::Pressable : Check::Covered;
}

const char* UIPointerPress::CheckName(Check check) {
    switch (check) {
        case Check::Pressable:
            return "pressable";
        case Check::Inactive:
            return "inactive";
        case Check::Invisible:
            return "invisible";
        case Check::NoRect:
            return "without a rect";
        case Check::Covered:
            return "covered";
    }
    return "unknown";
}

void UIPointerPress::PressAt(PointerRouter& router, const glm::vec2& at) {
    // Both events use pointer 0 and the same point, so no drag lies between them.
    router.PointerDown(0, at);
    router.PointerUp(0, at);
}

}  // namespace platform
