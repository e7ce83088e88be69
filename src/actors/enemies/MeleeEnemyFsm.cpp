/*
 * Builds the common enemy machine first, then registers MeleeEnemyAttrackBuild under the
 * EnemyAttrackBuild key.
 */
#include "actors/enemies/MeleeEnemyFsm.h"

#include "actors/enemies/MeleeEnemyAttrackBuild.h"

namespace arena {

MeleeEnemyFsm::MeleeEnemyFsm(EnemyEntity* owner) : EnemyFsm(owner) {
    AddState<MeleeEnemyAttrackBuild>(EnemyState::EnemyAttrackBuild);
}

}  // namespace arena
