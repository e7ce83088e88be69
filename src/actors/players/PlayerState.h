#pragma once

#include <string_view>

namespace arena {

// The behaviour states of a player. PlayerAttrack, PlayerBuild and PlayerEscape have no behaviour; nothing enters
// them.
enum class PlayerState {
    PlayerIdle = 0,
    PlayerAttrack = 1,
    PlayerBeAttrack = 2,
    PlayerBuild = 3,
    PlayerSuccess = 4,
    PlayerFail = 5,
    PlayerMove = 6,
    PlayerFindProp = 7,
    PlayerFindFood = 8,
    PlayerFindBuild = 9,
    PlayerUpgradeBuild = 10,
    PlayerFindCannon = 11,
    PlayerUpgradeCannon = 12,
    PlayerPursuit = 13,
    PlayerEscape = 14,
    PlayerFight = 15,
    PlayerFindPlayer = 16,
    PlayerFindNeadFood = 17,
    PlayerRandomMove = 18,
};

// The key's name in the state machine's warnings.
std::string_view ToString(PlayerState state);

}  // namespace arena
