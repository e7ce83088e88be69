/*
 * Gives archers their own build-attack state type, with all behaviour inherited.
 */
#pragma once

#include "actors/enemies/EnemyAttrackBuild.h"

namespace arena {

class ArcherEnemyAttrackBuild : public EnemyAttrackBuild {};

}  // namespace arena
