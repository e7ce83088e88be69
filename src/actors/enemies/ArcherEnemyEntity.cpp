/*
 * Supplies the archer's state machine when the base class's OnShow asks for it.
 */
#include "actors/enemies/ArcherEnemyEntity.h"

#include "actors/enemies/ArcherEnemyFsm.h"

namespace arena {

void ArcherEnemyEntity::InitFsm() {
    EnemyFsm = std::make_unique<ArcherEnemyFsm>(this);
}

}  // namespace arena
