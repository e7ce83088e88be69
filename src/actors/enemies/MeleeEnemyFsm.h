/*
 * Declares an enemy state machine that differs from EnemyFsm only in its constructor.
 */
#pragma once

#include "actors/enemies/EnemyFsm.h"

namespace arena {

class MeleeEnemyFsm : public EnemyFsm {
public:
    explicit MeleeEnemyFsm(EnemyEntity* owner);
};

}  // namespace arena
