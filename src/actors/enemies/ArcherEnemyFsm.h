/*
 * Declares a soldier state machine that differs from its base in constructor setup.
 */
#pragma once

#include "actors/enemies/EnemyFsm.h"

namespace arena {

class ArcherEnemyFsm : public EnemyFsm {
public:
    explicit ArcherEnemyFsm(EnemyEntity* owner);
};

}  // namespace arena
