#pragma once

#include <string_view>

#include "types/GameTypes.h"

namespace arena {

class GameBase;

// The running match's game mode, nullptr before the first game is loaded.
const GameBase* CurrentGameMode();
GameState CurrentGameState();
GameType CurrentGameType();

}  // namespace arena
