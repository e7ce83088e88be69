#pragma once

#include "actors/enemies/IEnemyPlayers.h"

namespace arena {

// The soldiers' view of the match's players, answered by the player manager.
class PlayerManagerEnemyPlayers : public IEnemyPlayers {
public:
    Entity* GetLocalPlayer() override;
    void RecheckPlayers() override;
};

}  // namespace arena
