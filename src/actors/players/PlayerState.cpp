/*
 * Turns a behaviour state into the exact spelling of its enumerator with one switch, so a warning
 * can be matched to the code by a plain text search.
 */
#include "actors/players/PlayerState.h"

namespace arena {

// The returned views point at string literals, which live as long as the program, so a caller may
// keep them without copying. The switch has no default, which lets a compiler warn when a new
// enumerator has no case here.
std::string_view ToString(PlayerState state) {
    switch (state) {
        case PlayerState::PlayerIdle:
            return "PlayerIdle";
        case PlayerState::PlayerAttrack:
            return "PlayerAttrack";
        case PlayerState::PlayerBeAttrack:
            return "PlayerBeAttrack";
        case PlayerState::PlayerBuild:
            return "PlayerBuild";
        case PlayerState::PlayerSuccess:
            return "PlayerSuccess";
        case PlayerState::PlayerFail:
            return "PlayerFail";
        case PlayerState::PlayerMove:
            return "PlayerMove";
        case PlayerState::PlayerFindProp:
            return "PlayerFindProp";
        case PlayerState::PlayerFindFood:
            return "PlayerFindFood";
        case PlayerState::PlayerFindBuild:
            return "PlayerFindBuild";
        case PlayerState::PlayerUpgradeBuild:
            return "PlayerUpgradeBuild";
        case PlayerState::PlayerFindCannon:
            return "PlayerFindCannon";
        case PlayerState::PlayerUpgradeCannon:
            return "PlayerUpgradeCannon";
        case PlayerState::PlayerPursuit:
            return "PlayerPursuit";
        case PlayerState::PlayerEscape:
            return "PlayerEscape";
        case PlayerState::PlayerFight:
            return "PlayerFight";
        case PlayerState::PlayerFindPlayer:
            return "PlayerFindPlayer";
        case PlayerState::PlayerFindNeadFood:
            return "PlayerFindNeadFood";
        case PlayerState::PlayerRandomMove:
            return "PlayerRandomMove";
    }
    // Reached by a value that is no enumerator, such as 19 cast to PlayerState.
    return "Unknown";
}

}  // namespace arena
