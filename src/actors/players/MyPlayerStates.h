#pragma once

#include "actors/players/PlayerStates.h"

namespace arena {

// The local player's idle: walks as soon as the joystick is dragged.
class MyPlayerIdle : public PlayerIdle {
public:
    void OnUpdate(PlayerEntity* owner, Fsm* fsm, float dt) override;
};

// The local player walking one unit ahead in the joystick direction.
class PlayerMove : public PlayerStateBase {
public:
    void OnEnter(PlayerEntity* owner, Fsm* fsm) override;
    void OnUpdate(PlayerEntity* owner, Fsm* fsm, float dt) override;
};

}  // namespace arena
