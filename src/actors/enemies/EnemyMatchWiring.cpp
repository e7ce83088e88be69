#include <vector>

// PlayerEntity.h uses glm::quat without including it.
#include <glm/gtc/quaternion.hpp>

#include "actors/enemies/EnemyProduceManager.h"
#include "actors/enemies/EnemyRegistration.h"
#include "actors/enemies/IEnemyPlayers.h"
#include "actors/players/PlayerEntity.h"
#include "actors/players/PlayerManager.h"
#include "core/game/MatchManagers.h"
#include "core/level/LevelReader.h"

namespace arena {

namespace {

// The soldiers' view of the match's players.
class PlayerManagerEnemyPlayers : public IEnemyPlayers {
public:
    Entity* GetLocalPlayer() override { return PlayerManager::Instance().GetPlayerWithType(PlayerType::MyPlayer); }
    void RecheckPlayers() override { PlayerManager::Instance().RemoveGamePlayer(nullptr); }
};

PlayerManagerEnemyPlayers s_Players;

}  // namespace

void RegisterEnemyManagers() {
    EnemyProduceManager::Instance().SetPlayers(&s_Players);
    LevelReader::Instance().SaveEnemyProduces = [](const std::vector<IEnemyProduceSite*>& sites) {
        EnemyProduceManager& manager = EnemyProduceManager::Instance();
        // A manager re-made after a reset has lost the link.
        manager.SetPlayers(&s_Players);
        manager.CachedAllProduceSites(sites);
    };
    MatchManagers::Instance().RegisterClear(MatchManagers::ClearSlot::EnemyProduceManager,
                                            [] { EnemyProduceManager::Instance().ClearAllCached(); });
}

}  // namespace arena
