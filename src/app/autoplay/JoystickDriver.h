#pragma once

#include <optional>

#include <glm/vec2.hpp>

namespace arena {

// Steers through the virtual joystick's shared events, exactly as a finger on the on-screen stick would: a
// press at the stick's centre, drags with the wanted direction (x right, y up, length 1), a release.
class JoystickDriver {
public:
    ~JoystickDriver();
    // nullopt lets go of the stick.
    void Steer(const std::optional<glm::vec2>& direction);
    void Release();
    bool Pressed() const { return m_Pressed; }
    int Presses() const { return m_Presses; }

private:
    bool m_Pressed = false;
    int m_Presses = 0;
};

}  // namespace arena
