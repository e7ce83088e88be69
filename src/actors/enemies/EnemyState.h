#pragma once

#include <string_view>

namespace arena {

// The states of an enemy soldier's machine.
enum class EnemyState {
    EnemyProduce = 0,
    EnemySerch = 1,
    EnemyAttrack = 2,
    EnemyDeath = 3,
    EnemySuccess = 4,
    EnemyAttrackBuild = 5,
};

// Readable names in the state machine's warnings.
std::string_view ToString(EnemyState state);

}  // namespace arena
