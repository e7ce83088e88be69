/*
 * Works out from live scene state whether a button answers the back key now, and loads the
 * settings that decide it.
 */
#include "platform/ui/KeyButton.h"

#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"

namespace platform {

bool KeyButton::BackNow() const {
    if (!Back) {
        return false;
    }
    if (!WhileShown.empty()) {
        // No parent or no such sibling counts as not shown and refuses; a missing UnlessActive
        // child below also counts as not shown, but there the button serves.
        const Transform* parent = GetTransform().Parent();
        const Transform* sibling = parent != nullptr ? parent->Find(WhileShown) : nullptr;
        if (sibling == nullptr || !sibling->GetGameObject().ActiveInHierarchy()) {
            return false;
        }
    }
    if (UnlessActive.empty()) {
        return true;
    }
    const Transform* child = GetTransform().Find(UnlessActive);
    return child == nullptr || !child->GetGameObject().ActiveInHierarchy();
}

bool KeyButton::ReadFields(ComponentFields& fields) {
    fields.Read("primary", Primary);
    fields.Read("back", Back);
    fields.Read("backRank", BackRank);
    fields.Read("unlessActive", UnlessActive);
    fields.Read("whileShown", WhileShown);
    return fields.Errors().empty();
}

}  // namespace platform
