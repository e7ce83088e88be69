/*
 * Keeps the match's players in a living and a dead list and answers lookups by type, camp or
 * distance. Players enter through SaveGamePlayer, move to the dead list through RemoveGamePlayer,
 * and leave both through ForgetPlayer. The queries read only the living list and return the first
 * match in its order. The lists hold plain pointers and delete nothing, so a player must be
 * forgotten before it is destroyed.
 */
#include "actors/players/PlayerManager.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "actors/players/PlayerEntity.h"
#include "platform/scene/Transform.h"

namespace arena {

namespace {

bool Contains(const std::vector<PlayerEntity*>& list, const PlayerEntity* player) {
    return std::find(list.begin(), list.end(), player) != list.end();
}

// Removing a player that isn't in the list does nothing, so callers needn't check first.
void Erase(std::vector<PlayerEntity*>& list, const PlayerEntity* player) {
    list.erase(std::remove(list.begin(), list.end(), player), list.end());
}

}  // namespace

// Also serves a player coming back from the dead list. Saving a living player twice keeps one
// entry and its place in the order.
void PlayerManager::SaveGamePlayer(PlayerEntity* player) {
    if (player == nullptr) {
        return;
    }
    if (!Contains(CachedPlayer, player)) {
        CachedPlayer.push_back(player);
    }
    Erase(CachedDeathPlayer, player);
}

// The player is erased before the count is taken, so with two living players the removal leaves
// one and that one succeeds. If nobody is left, no state changes.
void PlayerManager::RemoveGamePlayer(PlayerEntity* player) {
    if (player != nullptr) {
        Erase(CachedPlayer, player);
        if (!Contains(CachedDeathPlayer, player)) {
            CachedDeathPlayer.push_back(player);
        }
    }
    if (CachedPlayer.size() == 1) {
        CachedPlayer.front()->ChangeState(PlayerState::PlayerSuccess);
    }
}

void PlayerManager::PlayerRevieve() {
    // A state change may touch the roster: walk a copy.
    const std::vector<PlayerEntity*> living = CachedPlayer;
    for (PlayerEntity* player : living) {
        if (player->IsInState(PlayerState::PlayerSuccess)) {
            player->ChangeState(PlayerState::PlayerFindFood);
        }
    }
}

// Returns the first living player of the type, or null; dead players are never found.
PlayerEntity* PlayerManager::GetPlayerWithType(PlayerType type) const {
    for (PlayerEntity* player : CachedPlayer) {
        if (player->GetPlayerType() == type) {
            return player;
        }
    }
    return nullptr;
}

PlayerEntity* PlayerManager::GetPlayerWithCamp(CampType camp) const {
    for (PlayerEntity* player : CachedPlayer) {
        if (player->GetCampType() == camp) {
            return player;
        }
    }
    return nullptr;
}

bool PlayerManager::HasWelfarePlayer(CampType camp) const {
    return GetWelfarePlayer(camp) != nullptr;
}

// Despite its name, this finds the first living player whose camp differs from the given one.
PlayerEntity* PlayerManager::GetWelfarePlayer(CampType camp) const {
    for (PlayerEntity* player : CachedPlayer) {
        if (player->GetCampType() != camp) {
            return player;
        }
    }
    return nullptr;
}

// Stops at the first hit. The distance is full 3D, so a height difference counts too.
bool PlayerManager::GetRangetHasPlayer(const glm::vec3& position, float range, CampType camp) const {
    for (PlayerEntity* player : CachedPlayer) {
        if (player->GetCampType() != camp && glm::distance(player->CachedTransform().Position(), position) <= range) {
            return true;
        }
    }
    return false;
}

std::vector<PlayerEntity*> PlayerManager::GetRangetPlayer(const glm::vec3& position, float range, CampType camp) const {
    std::vector<PlayerEntity*> result;
    for (PlayerEntity* player : CachedPlayer) {
        if (player->GetCampType() != camp && glm::distance(player->CachedTransform().Position(), position) <= range) {
            result.push_back(player);
        }
    }
    return result;
}

// Puts only the first living player of the camp into PlayerFail. The lists aren't changed here;
// that takes a RemoveGamePlayer call.
void PlayerManager::CheckPlayerDeath(CampType camp) {
    if (PlayerEntity* player = GetPlayerWithCamp(camp)) {
        player->ChangeState(PlayerState::PlayerFail);
    }
}

// A camp with no living player reports 0, the same as a living player with an empty stack.
int PlayerManager::GetPlayerFoodsCount(CampType camp) const {
    const PlayerEntity* player = GetPlayerWithCamp(camp);
    return player != nullptr ? player->FoodsCount() : 0;
}

// A lone survivor comes first, then the local player if still alive, then the earliest registered
// one. Null is returned only when nobody is living.
platform::Transform* PlayerManager::GetGameWinnerTransform() const {
    if (CachedPlayer.empty()) {
        return nullptr;
    }
    if (CachedPlayer.size() == 1) {
        return &CachedPlayer.front()->CachedTransform();
    }
    if (PlayerEntity* my = GetPlayerWithType(PlayerType::MyPlayer)) {
        return &my->CachedTransform();
    }
    return &CachedPlayer.front()->CachedTransform();
}

void PlayerManager::ForgetPlayer(PlayerEntity* player) {
    Erase(CachedPlayer, player);
    Erase(CachedDeathPlayer, player);
}

void PlayerManager::ClearAllCached() {
    CachedPlayer.clear();
    CachedDeathPlayer.clear();
}

}  // namespace arena
