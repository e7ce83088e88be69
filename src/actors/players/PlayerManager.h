#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "entity/SingletonMono.h"
#include "types/CampType.h"
#include "types/GameTypes.h"

namespace platform {
class Transform;
}  // namespace platform

namespace arena {

class PlayerEntity;

// The match's players, living and dead, and the last-player-standing rule.
class PlayerManager : public SingletonMono<PlayerManager> {
public:
    // Living players in registration order.
    std::vector<PlayerEntity*> CachedPlayer;
    std::vector<PlayerEntity*> CachedDeathPlayer;

    void SaveGamePlayer(PlayerEntity* player);
    // Moves the player to the dead list (nullptr moves nobody), then makes a lone survivor succeed.
    void RemoveGamePlayer(PlayerEntity* player);
    void PlayerRevieve();
    std::vector<PlayerEntity*> GetAllPlayers() const { return CachedPlayer; }
    PlayerEntity* GetPlayerWithType(PlayerType type) const;
    PlayerEntity* GetPlayerWithCamp(CampType camp) const;
    bool HasWelfarePlayer(CampType camp) const;
    PlayerEntity* GetWelfarePlayer(CampType camp) const;
    // A living player of another camp within range (distance <= range).
    bool GetRangetHasPlayer(const glm::vec3& position, float range, CampType camp) const;
    std::vector<PlayerEntity*> GetRangetPlayer(const glm::vec3& position, float range, CampType camp) const;
    void CheckPlayerDeath(CampType camp);
    int GetPlayerFoodsCount(CampType camp) const;
    platform::Transform* GetGameWinnerTransform() const;
    // Forgets a player that is being hidden, from both lists.
    void ForgetPlayer(PlayerEntity* player);
    void ClearAllCached() override;
};

}  // namespace arena
