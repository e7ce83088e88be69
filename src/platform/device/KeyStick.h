#pragma once

#include <glm/glm.hpp>

namespace platform {

enum class StickKey { Up, Down, Left, Right };

// Turns held direction keys and a gamepad's left stick into one stick direction (x right, y up, length <= 1)
// and reports it through the virtual joystick's shared events: a press at the centre and a drag to the direction when
// it leaves the centre, a drag while it moves, release when it comes back. So the player steers the same way whatever
// drives it.
class KeyStick {
public:
    // Axis values below this read as centred; above it the range is stretched back to 0..1. [Limit: 0..1)
    static constexpr float GamepadDeadZone = 0.2f;

    void SetKey(StickKey key, bool down);
    // Raw axis values in -1..1, y up.
    void SetGamepad(const glm::vec2& axis);
    void ReleaseAll();
    // Lets go of the keys only; the gamepad's stick keeps its place.
    void ReleaseKeys();

    // Sends the events for the change since the last call.
    void Update();

    glm::vec2 Direction() const;
    bool IsPressed() const { return m_Pressed; }

private:
    bool m_Keys[4] = {false, false, false, false};
    glm::vec2 m_Gamepad{0.0f};
    glm::vec2 m_Sent{0.0f};
    bool m_Pressed = false;
};

}  // namespace platform
