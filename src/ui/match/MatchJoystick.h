#pragma once

#include "platform/scene/Component.h"

namespace platform {
class GameObject;
class Image;
class RectTransform;
class VirtualJoystick;
}  // namespace platform

namespace arena {

// The stick of a match. Floating (the default), the whole screen below the HUD takes the finger and the stick
// centres on it; fixed, only the drawn stick at its home near the bottom takes it and steers from the home's
// centre. The home sits on the thumb's side: right, or left for a left-handed player. The stick answers only
// while a match runs, so taps on the home page still reach the level map.
class MatchJoystick : public platform::Component {
public:
    // The home's centre in from the thumb's side edge (right, or left when left-handed) and above the bottom
    // edge: a fixed reach from the edge, so a wide window keeps it under the thumb. [Units: reference pixels]
    static constexpr float HomeInset = 270.0f;
    static constexpr float HomeAbove = 380.0f;
    static constexpr float HomeSize = 260.0f;
    static constexpr float KnobSize = 120.0f;

    // A full-screen stick under parent.
    static MatchJoystick& Create(platform::GameObject& parent);

    // Switches the stick on exactly while the game state is Start; a stick switched off lets go of its finger.
    void Refresh();
    platform::VirtualJoystick* Stick() const { return m_Stick; }
    // The drawn stick a fixed stick steers from ("StickHome").
    platform::RectTransform* Home() const { return m_Home; }

    void SetLeftHanded(bool leftHanded);
    void SetFixed(bool fixed);
    // [Limit: 0..0.5 of the stick's range]
    void SetDeadZone(float deadZone);

private:
    platform::VirtualJoystick* m_Stick = nullptr;
    platform::Image* m_Area = nullptr;
    platform::RectTransform* m_Home = nullptr;
};

}  // namespace arena
