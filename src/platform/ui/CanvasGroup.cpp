/*
 * Folds the settings of nested groups into one value for an object, climbing from the object
 * towards the root on each call, so a change shows on the next query.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"

namespace platform {

namespace {

template <typename Fn>
void ForEachGroup(const GameObject& object, Fn&& fn) {
    for (const GameObject* current = &object; current != nullptr;) {
        bool stop = false;
        for (CanvasGroup* group : current->GetComponents<CanvasGroup>()) {
            if (group->Enabled()) {
                fn(*group);
                stop = stop || group->IgnoreParentGroups;
            }
        }
        // Tested only after the whole object is done, so other enabled groups beside one with
        // IgnoreParentGroups still count. A disabled group neither contributes nor stops the
        // climb.
        if (stop) {
            return;
        }
        const Transform* parent = current->GetTransform().Parent();
        current = parent ? &parent->GetGameObject() : nullptr;
    }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1.0f;
    // Alpha 0.5 on the object and 0.5 on its parent give 0.25; if the object's group ignores
    // parents, the result is 0.5.
    ForEachGroup(object, [&](const CanvasGroup& group) { alpha *= group.Alpha; });
    return alpha;
}

bool CanvasGroup::EffectiveInteractable(const GameObject& object) {
    bool interactable = true;
    ForEachGroup(object, [&](const CanvasGroup& group) { interactable = interactable && group.Interactable; });
    return interactable;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const GameObject& object) {
    bool blocks = true;
    ForEachGroup(object, [&](const CanvasGroup& group) { blocks = blocks && group.BlocksRaycasts; });
    return blocks;
}

bool CanvasGroup::ReadFields(ComponentFields& fields) {
    fields.Read("alpha", Alpha);
    fields.Read("interactable", Interactable);
    fields.Read("blocksRaycasts", BlocksRaycasts);
    fields.Read("ignoreParentGroups", IgnoreParentGroups);
    if (Alpha < 0.0f || Alpha > 1.0f) {
        fields.Error("field 'alpha': must be within 0..1");
    }
    return fields.Errors().empty();
}

}  // namespace platform
