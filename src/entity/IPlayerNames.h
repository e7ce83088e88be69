#pragma once

#include <string>

#include "types/GameTypes.h"

namespace arena {

// Where the entity factory gets player names from: the roster's name helper, as GameEntry::PlayerNames.
class IPlayerNames {
public:
    virtual ~IPlayerNames() = default;
    virtual std::string GetPlayerName(PlayerType playerType) = 0;
};

}  // namespace arena
