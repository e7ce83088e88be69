#pragma once

namespace arena {

class Entity;

// What the waves and soldiers need of the players: the local player to chase and shoot, and the last-player-
// standing check once the waves are beaten. The match wiring installs the player manager's; without one the
// soldiers see no player and beaten waves end nothing.
class IEnemyPlayers {
public:
    virtual ~IEnemyPlayers() = default;
    // The local player while it is shown, else nullptr.
    virtual Entity* GetLocalPlayer() = 0;
    // Re-examines the players still in the match without removing one; a lone survivor wins.
    virtual void RecheckPlayers() = 0;
};

}  // namespace arena
