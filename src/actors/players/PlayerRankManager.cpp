/*
 * Keeps one list of the match's players whose order is the ranking. Players are added once through
 * CachedAllPlayers, and RefreshGameRank reorders the list from their camps' current dino levels
 * and their fail state. GetGameRank reads positions as they stand, so a refresh has to come first.
 * The tied ranking uses the separate MaxTowerLevelHas value and sorts a copy.
 */
#include "actors/players/PlayerRankManager.h"

#include <algorithm>
#include <utility>

#include "actors/builds/DinoBuildManager.h"
#include "actors/players/PlayerEntity.h"
#include "platform/base/Log.h"

namespace arena {

void PlayerRankManager::CachedAllPlayers(PlayerEntity* player) {
    if (player != nullptr && std::find(TowerLevelRank.begin(), TowerLevelRank.end(), player) == TowerLevelRank.end()) {
        TowerLevelRank.push_back(player);
    }
}

// The stored level only rises: with 4 stored, a report of 3 changes nothing and 6 replaces it.
void PlayerRankManager::UpdateMaxTowerLevelHas(int level, CampType camp) {
    for (PlayerEntity* player : TowerLevelRank) {
        if (player->GetCampType() == camp && player->MaxTowerLevelHas < level) {
            player->MaxTowerLevelHas = level;
        }
    }
}

void PlayerRankManager::RefreshGameRank() {
    const DinoBuildManager& dinos = DinoBuildManager::Instance();
    // The signed count matters for an empty list: n - 1 is then -1 and the loop is skipped, where
    // an unsigned size would wrap round.
    const int n = static_cast<int>(TowerLevelRank.size());
    for (int i = 0; i < n - 1; ++i) {
        for (int j = 0; j < n - 1 - i; ++j) {
            // These are references to the list's slots, so the swap below reorders TowerLevelRank
            // itself.
            PlayerEntity*& first = TowerLevelRank[static_cast<std::size_t>(j)];
            PlayerEntity*& second = TowerLevelRank[static_cast<std::size_t>(j + 1)];
            const int firstLevel = dinos.GetMaxDinoLevelInCamp(first->GetCampType());
            const int secondLevel = dinos.GetMaxDinoLevelInCamp(second->GetCampType());
            const bool firstDead = first->IsInState(PlayerState::PlayerFail);
            const bool secondDead = second->IsInState(PlayerState::PlayerFail);
            if (firstLevel < secondLevel || (firstDead && !secondDead)) {
                std::swap(first, second);
            }
        }
    }
    platform::Log::Info("刷新游戏排名");
}

// The rank counts from 0, and -1 means that no listed player has this camp.
int PlayerRankManager::GetGameRank(CampType camp) const {
    for (std::size_t i = 0; i < TowerLevelRank.size(); ++i) {
        if (TowerLevelRank[i]->GetCampType() == camp) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Only a strictly lower level moves back, so equal players keep their order from TowerLevelRank:
// levels 2, 3, 3 become 3, 3, 2 with the two 3s unswapped.
std::vector<PlayerEntity*> PlayerRankManager::GetTiedRankPlayer() const {
    std::vector<PlayerEntity*> ranked = TowerLevelRank;
    const int n = static_cast<int>(ranked.size());
    for (int i = 0; i < n - 1; ++i) {
        for (int j = 0; j < n - 1 - i; ++j) {
            if (ranked[static_cast<std::size_t>(j)]->MaxTowerLevelHas <
                ranked[static_cast<std::size_t>(j + 1)]->MaxTowerLevelHas) {
                std::swap(ranked[static_cast<std::size_t>(j)], ranked[static_cast<std::size_t>(j + 1)]);
            }
        }
    }
    return ranked;
}

void PlayerRankManager::ForgetPlayer(PlayerEntity* player) {
    TowerLevelRank.erase(std::remove(TowerLevelRank.begin(), TowerLevelRank.end(), player), TowerLevelRank.end());
}

void PlayerRankManager::ClearAllCached() {
    TowerLevelRank.clear();
}

}  // namespace arena
