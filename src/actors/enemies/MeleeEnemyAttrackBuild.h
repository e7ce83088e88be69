/*
 * Gives melee soldiers a distinct EnemyAttrackBuild type that inherits its behaviour unchanged.
 */
#pragma once

#include "actors/enemies/EnemyAttrackBuild.h"

namespace arena {

class MeleeEnemyAttrackBuild : public EnemyAttrackBuild {};

}  // namespace arena
