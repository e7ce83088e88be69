#pragma once

#include "platform/scene/Component.h"

namespace platform {

class GameObject;

// Transparency and touch switches for a subtree. Values multiply (alpha) or combine (interactable,
// blocksRaycasts) with the groups above unless IgnoreParentGroups is set.
class CanvasGroup : public Component {
public:
    float Alpha = 1.0f;  // [Limit: 0..1]
    bool Interactable = true;
    bool BlocksRaycasts = true;
    bool IgnoreParentGroups = false;

    // The values in effect for an object from every enabled group on it and above it.
    static float EffectiveAlpha(const GameObject& object);
    static bool EffectiveInteractable(const GameObject& object);
    static bool EffectiveBlocksRaycasts(const GameObject& object);

    bool ReadFields(ComponentFields& fields) override;
};

}  // namespace platform
