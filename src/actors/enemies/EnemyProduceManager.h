#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "entity/SingletonMono.h"
#include "types/CampType.h"

namespace arena {

class EnemyEntity;
class EnemyProduceComppnent;
class IEnemyPlayers;
class IEnemyProduceSite;

// The spawn points and living soldiers of a championship match. Answers range queries for towers and the local
// player, and ends the waves when the last soldier of the last wave dies.
class EnemyProduceManager : public SingletonMono<EnemyProduceManager> {
public:
    // In scene order.
    std::vector<EnemyProduceComppnent*> ProduceComponents;
    // Living soldiers, in order of appearance.
    std::vector<EnemyEntity*> EnemyEntities;

    // Appends the points and gives point i the game mode's enemy produce id i.
    void CachedAllProduceComponent(const std::vector<EnemyProduceComppnent*>& points);
    // The level reader's hand-over: the spawn points among the sites found below "EnemyNode".
    void CachedAllProduceSites(const std::vector<IEnemyProduceSite*>& sites);
    void CachedEnemy(EnemyEntity* enemy);
    // Removes the soldier if present; when none is left, checks whether the waves are beaten.
    void RemoveEnemy(EnemyEntity* enemy);
    // Forgets a soldier that is hidden without dying (match teardown); no game-over check.
    void ForgetEnemy(EnemyEntity* enemy);
    // A soldier whose show is queued: the waves are not beaten while it is still on its way.
    void CachedPendingEnemy(int serialId);
    // A spawn point whose scene goes away.
    void ForgetProduceComponent(EnemyProduceComppnent* point);

    // Distances are strict (closer than range); the camp is not consulted.
    bool GetRangetHasEnemy(const glm::vec3& pos, float range, CampType camp) const;
    std::vector<EnemyEntity*> GetRangetEnemy(const glm::vec3& pos, float range, CampType camp) const;
    bool CheckRangeHasEnemy(const glm::vec3& pos, float range) const;
    EnemyProduceComppnent* GetFllowEnemyComponent(int index) const;

    // Every point is over (no schedule left, no soldier queued) and no soldier show is still pending.
    bool AllProduceOver();

    // Per frame; the points run only while the game state is Start.
    void Update(float elapseSeconds);

    // Not owned; nullptr leaves the soldiers without a player to see.
    void SetPlayers(IEnemyPlayers* players) { _players = players; }
    IEnemyPlayers* Players() const { return _players; }

    void ClearAllEnemy();
    void ClearAllCached() override;

private:
    void CheckGameOver();
    void PrunePendingShows();

    // Serial ids of soldier shows not completed yet, oldest first.
    std::vector<int> _pendingEnemyIds;
    IEnemyPlayers* _players = nullptr;
};

}  // namespace arena
