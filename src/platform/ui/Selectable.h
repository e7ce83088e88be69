#pragma once

#include "platform/scene/Component.h"

namespace platform {

// Base of the widgets that react to touch. A widget is interactable when its own flag and every canvas group
// above it allow it; one that is not still blocks the pointer from what lies below.
class Selectable : public Component {
public:
    bool Interactable = true;

    bool IsInteractable() const;

protected:
    bool ReadSelectableFields(ComponentFields& fields);
};

}  // namespace platform
