/*
 * Links EnemyProduceManager to the match: it gets the player view, the spawn points of a loaded
 * level and a place in the clearing between matches.
 */
#include <vector>

#include "actors/enemies/EnemyProduceManager.h"
#include "actors/enemies/EnemyRegistration.h"
#include "actors/enemies/IEnemyPlayers.h"
#include "core/game/MatchManagers.h"
#include "core/level/LevelReader.h"

namespace arena {

void RegisterEnemyManagers(IEnemyPlayers& players) {
    IEnemyPlayers* view = &players;
    EnemyProduceManager::Instance().SetPlayers(view);
    // The hook keeps a bare pointer to the players, so they must outlive it.
    LevelReader::Instance().SaveEnemyProduces = [view](const std::vector<IEnemyProduceSite*>& sites) {
        EnemyProduceManager& manager = EnemyProduceManager::Instance();
        // A manager re-made after a reset has lost the link.
        manager.SetPlayers(view);
        manager.CachedAllProduceSites(sites);
    };
    MatchManagers::Instance().RegisterClear(MatchManagers::ClearSlot::EnemyProduceManager,
                                            [] { EnemyProduceManager::Instance().ClearAllCached(); });
}

}  // namespace arena
