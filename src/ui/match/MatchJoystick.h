#pragma once

#include "platform/scene/Component.h"

namespace platform {
class GameObject;
class VirtualJoystick;
}  // namespace platform

namespace arena {

// The floating stick of a match: the whole screen below the HUD takes the finger while a match runs, and nothing
// at other times, so taps on the home page still reach the level map.
class MatchJoystick : public platform::Component {
public:
    // A full-screen stick under parent.
    static MatchJoystick& Create(platform::GameObject& parent);

    // Switches the stick on exactly while the game state is Start; a stick switched off lets go of its finger.
    void Refresh();
    platform::VirtualJoystick* Stick() const { return m_Stick; }

private:
    platform::VirtualJoystick* m_Stick = nullptr;
};

}  // namespace arena
