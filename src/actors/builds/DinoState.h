/*
 * Names the tower's states, used as keys of its state machine.
 */
#pragma once

#include <string_view>

namespace arena {

enum class DinoState { DinoIdle = 0, DinoAtrrack = 1, DinoDeath = 2, DinoLevelUp = 3, DinoeBuild = 4 };

std::string_view ToString(DinoState state);

}  // namespace arena
