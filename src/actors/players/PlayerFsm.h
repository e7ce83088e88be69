#pragma once

#include "actors/players/PlayerState.h"
#include "core/KivFSM.h"

namespace arena {

class PlayerEntity;

using PlayerFsmBase = KivSpace::Fsm::KivFSM<PlayerEntity, PlayerState>;
using PlayerStateBase = KivSpace::Fsm::KivFSMState<PlayerEntity, PlayerState>;

// The states every player has: PlayerAttrack, PlayerBeAttrack, PlayerBuild, PlayerSuccess, PlayerFail,
// PlayerFindNeadFood, PlayerRandomMove.
class PlayerFsm : public PlayerFsmBase {
public:
    explicit PlayerFsm(PlayerEntity* owner);
};

// A computer player's machine; the optional states are registered only when the owner's data can reach them.
class AIPlayerFsm : public PlayerFsm {
public:
    explicit AIPlayerFsm(PlayerEntity* owner);
};

// The local player's machine: MyPlayerIdle and PlayerMove on top of the shared states.
class MyPlayerFsm : public PlayerFsm {
public:
    explicit MyPlayerFsm(PlayerEntity* owner);
};

}  // namespace arena
