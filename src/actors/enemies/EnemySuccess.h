#pragma once

#include "actors/enemies/EnemyFsm.h"

namespace arena {

// Cheering; nothing in the game enters it.
class EnemySuccess : public EnemyFsmState {
public:
    void OnEnter(EnemyEntity* owner, Fsm* fsm) override;
};

}  // namespace arena
