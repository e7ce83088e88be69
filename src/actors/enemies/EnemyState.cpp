/*
 * Maps each enemy state to a fixed name.
 */
#include "actors/enemies/EnemyState.h"

namespace arena {

std::string_view ToString(EnemyState state) {
    switch (state) {
        case EnemyState::EnemyProduce:
            return "EnemyProduce";
        case EnemyState::EnemySerch:
            return "EnemySerch";
        case EnemyState::EnemyAttrack:
            return "EnemyAttrack";
        case EnemyState::EnemyDeath:
            return "EnemyDeath";
        case EnemyState::EnemySuccess:
            return "EnemySuccess";
        case EnemyState::EnemyAttrackBuild:
            return "EnemyAttrackBuild";
    }
    // Reached only by a value outside the enumerators, such as a cast integer; the listed states
    // return inside the switch.
    return "Unknown";
}

}  // namespace arena
