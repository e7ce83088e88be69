#pragma once

#include <glm/vec3.hpp>

#include "app/autoplay/JoystickDriver.h"
#include "app/autoplay/PilotBrain.h"

namespace arena {

class PlayerEntity;

// The computer pilot of the local player: decides like a rival of the chosen rung (a Player row) and steers only
// through the joystick, so the local player's own control path runs.
class AutoplayPilot {
public:
    explicit AutoplayPilot(int profileId) : m_Brain(profileId) {}

    // Per frame with the scaled frame time, between frames (where a player's input comes in).
    void Update(float dt);
    const PilotBrain& Brain() const { return m_Brain; }
    // Where to point the stick for a walk to target: along the walkable path, as a player steers round a tower
    // rather than into it (a rival's agent follows the same path); straight at it where there is no path.
    static glm::vec3 Aim(const glm::vec3& position, const glm::vec3& target);
    const JoystickDriver& Joystick() const { return m_Joystick; }

private:
    PilotBrain m_Brain;
    JoystickDriver m_Joystick;
    const PlayerEntity* m_Player = nullptr;
};

}  // namespace arena
