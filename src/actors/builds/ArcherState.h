/*
 * Names the four states an archer's state machine can hold.
 */
#pragma once

#include <string_view>

namespace arena {

enum class ArcherState { ArcherProduce = 0, ArcherIdle = 1, ArcherAttrack = 2, ArcherAttrackEnemy = 3 };

std::string_view ToString(ArcherState state);

}  // namespace arena
