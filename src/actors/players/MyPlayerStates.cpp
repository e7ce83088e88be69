/*
 * Switches the local player between standing and walking. Idle waits for MouseDown, which the
 * joystick callbacks set, and PlayerMove then walks until one of its conditions fails.
 */
#include "actors/players/MyPlayerStates.h"

#include "actors/players/PlayerEntity.h"
#include "actors/players/PlayerServices.h"
#include "platform/nav/NavMeshAgent.h"

namespace arena {

void MyPlayerIdle::OnUpdate(PlayerEntity* owner, Fsm* fsm, float dt) {
    (void)dt;
    if (owner->MouseDown) {
        ChangeState(fsm, PlayerState::PlayerMove);
    }
}

void PlayerMove::OnEnter(PlayerEntity* owner, Fsm* fsm) {
    (void)fsm;
    owner->PlayAnim(PlayerState::PlayerMove);
}

void PlayerMove::OnUpdate(PlayerEntity* owner, Fsm* fsm, float dt) {
    const bool grounded = owner->AgentCharacter != nullptr && owner->AgentCharacter->IsOnNavMesh();
    // Checked on every update, so leaving the nav mesh ends the walk even with the stick held.
    if (PlayerServices::IsGameStart() && grounded && owner->MouseDown) {
        owner->Move(dt, 1.0f);
        return;
    }
    ChangeState(fsm, PlayerState::PlayerIdle);
}

}  // namespace arena
