/*
 * Starts the produce animation and requests the search from inside OnEnter, without waiting for an
 * update.
 */
#include "actors/enemies/EnemyProduce.h"

#include "actors/enemies/EnemyEntity.h"

namespace arena {

void EnemyProduce::OnEnter(EnemyEntity* owner, Fsm* fsm) {
    owner->PlayAnim(EnemyState::EnemyProduce);
    ChangeState(fsm, EnemyState::EnemySerch);
}

}  // namespace arena
