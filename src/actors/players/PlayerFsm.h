#pragma once

#include <memory>

#include "actors/players/PlayerState.h"
#include "core/KivFSM.h"

namespace arena {

class PlayerEntity;
class PlayerEntityData;
class RivalBody;

using PlayerFsmBase = KivSpace::Fsm::KivFSM<PlayerEntity, PlayerState>;
using PlayerStateBase = KivSpace::Fsm::KivFSMState<PlayerEntity, PlayerState>;

// A machine whose decision states act on a body rather than on the player itself, so the same decisions can drive a
// computer player's agent or the local player's joystick.
class BrainFsm : public PlayerFsmBase {
public:
    BrainFsm(PlayerEntity* owner, RivalBody& body) : PlayerFsmBase(owner), m_Body(body) {}

    RivalBody& Body() const { return m_Body; }
    // The body of the machine a state runs in; every player machine is a BrainFsm.
    static RivalBody& BodyOf(PlayerFsmBase* fsm) { return static_cast<BrainFsm*>(fsm)->Body(); }

    // A computer player's decision states: the fixed ones, and the optional ones only when the profile can reach
    // them.
    void AddDecisionStates(const PlayerEntityData* profile);

private:
    RivalBody& m_Body;
};

// The states every player has: PlayerAttrack, PlayerBeAttrack, PlayerBuild, PlayerSuccess, PlayerFail,
// PlayerFindNeadFood, PlayerRandomMove. The player's own body carries out its decisions.
class PlayerFsm : public BrainFsm {
public:
    explicit PlayerFsm(PlayerEntity* owner);
    ~PlayerFsm() override;

private:
    // The body is made before the base is handed a reference to it.
    PlayerFsm(PlayerEntity* owner, std::unique_ptr<RivalBody> body);
    std::unique_ptr<RivalBody> m_OwnBody;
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
