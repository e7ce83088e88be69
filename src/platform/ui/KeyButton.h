#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace platform {

// Marks a button for the keyboard and gamepad: the primary button is what Enter presses when nothing has the focus,
// a back button is what Escape presses. Among several back buttons shown at once the highest rank goes first (a
// panel's close cross before the tab that leaves the view). A back button with UnlessActive set stands down while
// its child of that name is shown (a tab that is already the current one); one with WhileShown serves only while
// its sibling of that name is shown (the button that opened a drop-down closes it again).
class KeyButton : public Component {
public:
    bool Primary = false;
    bool Back = false;
    int BackRank = 1;
    std::string UnlessActive;
    std::string WhileShown;

    // Whether it serves as a back button now.
    bool BackNow() const;

    bool ReadFields(ComponentFields& fields) override;
};

}  // namespace platform
