#pragma once

#include "types/GameTypes.h"

namespace arena {

// What the match timer and other managers need of the game controller. The controller implements it and
// registers itself in GameEntry::GameFlow; without one the callers do nothing.
class IGameFlow {
public:
    virtual ~IGameFlow() = default;
    virtual GameState GetState() const = 0;
    // The kind of game being played; the entity factory picks the local player's logic by it.
    virtual GameType GetGameType() const { return GameType::None; }
    virtual void FinishGame(GameFinish finish) = 0;
    // Whether the last finished match was not won; the level reader shuffles the build sites after a loss.
    virtual bool GetFailGame() const { return false; }
};

}  // namespace arena
