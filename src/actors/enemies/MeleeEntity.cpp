/*
 * Installs MeleeEnemyFsm as the machine that drives this soldier.
 */
#include "actors/enemies/MeleeEntity.h"

#include "actors/enemies/MeleeEnemyFsm.h"

namespace arena {

void MeleeEntity::InitFsm() {
    EnemyFsm = std::make_unique<MeleeEnemyFsm>(this);
}

}  // namespace arena
