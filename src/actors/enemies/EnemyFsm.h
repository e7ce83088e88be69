#pragma once

#include "actors/enemies/EnemyState.h"
#include "core/KivFSM.h"

namespace arena {

class EnemyEntity;

using EnemyFsmState = KivSpace::Fsm::KivFSMState<EnemyEntity, EnemyState>;

// The machine every soldier shares: produce, search, player attack, death and cheering. The kinds add their
// build-attack state.
class EnemyFsm : public KivSpace::Fsm::KivFSM<EnemyEntity, EnemyState> {
public:
    explicit EnemyFsm(EnemyEntity* owner);
};

}  // namespace arena
