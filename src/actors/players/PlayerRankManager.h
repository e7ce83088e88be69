/*
 * Declares the ranking as a single shared list that its methods fill, reorder and search.
 */
#pragma once

#include <vector>

#include "entity/SingletonMono.h"
#include "types/CampType.h"

namespace arena {

class PlayerEntity;

// The in-match ranking by dinosaur level; dead players stay ranked.
class PlayerRankManager : public SingletonMono<PlayerRankManager> {
public:
    // Index 0 is the top rank. The pointers aren't owned, so ForgetPlayer must run before a player
    // is destroyed.
    std::vector<PlayerEntity*> TowerLevelRank;

    void CachedAllPlayers(PlayerEntity* player);
    void UpdateMaxTowerLevelHas(int level, CampType camp);
    void RefreshGameRank();
    int GetGameRank(CampType camp) const;
    // Returns a copy, so callers can keep or reorder it without changing the ranking.
    std::vector<PlayerEntity*> GetGameRankPlayers() const { return TowerLevelRank; }
    std::vector<PlayerEntity*> GetTiedRankPlayer() const;
    void ForgetPlayer(PlayerEntity* player);
    void ClearAllCached() override;
};

}  // namespace arena
