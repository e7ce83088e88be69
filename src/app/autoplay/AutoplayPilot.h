#pragma once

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
    const JoystickDriver& Joystick() const { return m_Joystick; }

private:
    PilotBrain m_Brain;
    JoystickDriver m_Joystick;
    const PlayerEntity* m_Player = nullptr;
};

}  // namespace arena
