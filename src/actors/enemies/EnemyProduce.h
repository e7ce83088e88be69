#pragma once

#include "actors/enemies/EnemyFsm.h"

namespace arena {

// A soldier's first state: it goes searching at once.
class EnemyProduce : public EnemyFsmState {
public:
    void OnEnter(EnemyEntity* owner, Fsm* fsm) override;
};

}  // namespace arena
