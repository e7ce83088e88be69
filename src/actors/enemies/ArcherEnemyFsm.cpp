/*
 * Registers the archer's own state under EnemyAttrackBuild after the base constructor has run.
 */
#include "actors/enemies/ArcherEnemyFsm.h"

#include "actors/enemies/ArcherEnemyAttrackBuild.h"

namespace arena {

ArcherEnemyFsm::ArcherEnemyFsm(EnemyEntity* owner) : EnemyFsm(owner) {
    AddState<ArcherEnemyAttrackBuild>(EnemyState::EnemyAttrackBuild);
}

}  // namespace arena
