#pragma once

#include <string>

#include "types/GameTypes.h"

namespace arena {

// Where the entity factory gets player names from (the roster's name helper registers itself in
// GameEntry::PlayerNames); without one players are built nameless.
class IPlayerNames {
public:
    virtual ~IPlayerNames() = default;
    virtual std::string GetPlayerName(PlayerType playerType) = 0;
};

}  // namespace arena
