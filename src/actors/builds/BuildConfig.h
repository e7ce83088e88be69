#pragma once

#include <string_view>

#include "types/GameTypes.h"

namespace arena {

class GameBase;

// A configuration value, or the fallback while the configuration lacks it.
float BuildConfigFloat(std::string_view key, float fallback);
// The running match's game mode, nullptr before the first game is loaded.
const GameBase* CurrentGameMode();
GameState CurrentGameState();
GameType CurrentGameType();

}  // namespace arena
