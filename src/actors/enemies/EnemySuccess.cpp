/*
 * Stops the soldier and starts its success animation once, on entering the state.
 */
#include "actors/enemies/EnemySuccess.h"

#include "actors/enemies/EnemyEntity.h"

namespace arena {

void EnemySuccess::OnEnter(EnemyEntity* owner, Fsm* fsm) {
    (void)fsm;
    owner->StopMove(true);
    owner->PlayAnim(EnemyState::EnemySuccess);
}

}  // namespace arena
