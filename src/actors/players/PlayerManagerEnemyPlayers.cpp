/*
 * Answers the soldiers' player queries from PlayerManager; a recheck removes nobody and only runs
 * the last-survivor rule again.
 */
#include "actors/players/PlayerManagerEnemyPlayers.h"

#include "actors/players/PlayerEntity.h"
#include "actors/players/PlayerManager.h"

namespace arena {

Entity* PlayerManagerEnemyPlayers::GetLocalPlayer() {
    return PlayerManager::Instance().GetPlayerWithType(PlayerType::MyPlayer);
}

void PlayerManagerEnemyPlayers::RecheckPlayers() {
    PlayerManager::Instance().RemoveGamePlayer(nullptr);
}

}  // namespace arena
