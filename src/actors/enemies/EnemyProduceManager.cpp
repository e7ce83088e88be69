/*
 * Keeps the spawn points and soldiers of the match and finds out when the waves are over. Update
 * drives the points; a soldier they let out is first held as a pending id and joins the living
 * list when it is shown. Once that list is found empty on a removal, with no show pending and all
 * points finished, the players are examined again. The lists borrow their pointers, so points and
 * soldiers have to sign off before they go.
 */
#include "actors/enemies/EnemyProduceManager.h"

#include <algorithm>
#include <exception>

#include <glm/geometric.hpp>

#include "actors/enemies/EnemyEntity.h"
#include "actors/enemies/EnemyProduceComppnent.h"
#include "actors/enemies/IEnemyPlayers.h"
#include "core/game/Game.h"
#include "entry/GameEntry.h"
#include "entry/IGameFlow.h"
#include "platform/base/Log.h"
#include "platform/entity/EntityManager.h"

namespace arena {

namespace {

int GameModeEnemyProduceId(int index) {
    if (!Game::HasInstance() || Game::Instance().CurrentGame == nullptr) {
        // Id 0 makes InitProduceId set up nothing, so without a running game the points have no
        // waves.
        return 0;
    }
    return Game::Instance().CurrentGame->GetEnemyProduceId(index);
}

}  // namespace

void EnemyProduceManager::CachedAllProduceComponent(const std::vector<EnemyProduceComppnent*>& points) {
    // All points are stored before the first is set up, because the setup below may stop early and
    // the rest must still be known. They are appended, so the old ones must have been cleared
    // before a new level.
    for (EnemyProduceComppnent* point : points) {
        if (point != nullptr) {
            ProduceComponents.push_back(point);
        }
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (points[i] == nullptr) {
            continue;
        }
        try {
            // The index is the place in the given list, null entries included: if the second of
            // three points is null, the third still gets producer entry 2.
            points[i]->InitProduceId(GameModeEnemyProduceId(static_cast<int>(i)));
        } catch (const std::exception& error) {
            // A level with more spawn points than producer entries: the remaining points stay without waves.
            platform::Log::Error("{0}", error.what());
            return;
        }
    }
}

void EnemyProduceManager::CachedAllProduceSites(const std::vector<IEnemyProduceSite*>& sites) {
    std::vector<EnemyProduceComppnent*> points;
    for (IEnemyProduceSite* site : sites) {
        // The cast gives nullptr for a null site or one of another type, and those are left out
        // before the producer entries are counted.
        if (auto* point = dynamic_cast<EnemyProduceComppnent*>(site)) {
            points.push_back(point);
        }
    }
    CachedAllProduceComponent(points);
}

void EnemyProduceManager::CachedEnemy(EnemyEntity* enemy) {
    if (enemy == nullptr) {
        return;
    }
    const int id = enemy->Id();
    // The show has completed, so the id stops being pending and the soldier counts as living
    // instead.
    _pendingEnemyIds.erase(std::remove(_pendingEnemyIds.begin(), _pendingEnemyIds.end(), id), _pendingEnemyIds.end());
    EnemyEntities.push_back(enemy);
}

void EnemyProduceManager::RemoveEnemy(EnemyEntity* enemy) {
    const auto it = std::find(EnemyEntities.begin(), EnemyEntities.end(), enemy);
    if (it != EnemyEntities.end()) {
        EnemyEntities.erase(it);
    }
    // Asked even when the soldier was not in the list. An empty list alone does not end the waves,
    // since more soldiers may be queued or loading.
    if (EnemyEntities.empty()) {
        CheckGameOver();
    }
}

void EnemyProduceManager::ForgetEnemy(EnemyEntity* enemy) {
    // Has no effect on a soldier that RemoveEnemy already took out, and never checks for the end
    // of the match.
    EnemyEntities.erase(std::remove(EnemyEntities.begin(), EnemyEntities.end(), enemy), EnemyEntities.end());
}

void EnemyProduceManager::CachedPendingEnemy(int serialId) {
    _pendingEnemyIds.push_back(serialId);
}

void EnemyProduceManager::ForgetProduceComponent(EnemyProduceComppnent* point) {
    ProduceComponents.erase(std::remove(ProduceComponents.begin(), ProduceComponents.end(), point),
                            ProduceComponents.end());
}

bool EnemyProduceManager::GetRangetHasEnemy(const glm::vec3& pos, float range, CampType camp) const {
    (void)camp;
    return CheckRangeHasEnemy(pos, range);
}

std::vector<EnemyEntity*> EnemyProduceManager::GetRangetEnemy(const glm::vec3& pos, float range, CampType camp) const {
    (void)camp;
    std::vector<EnemyEntity*> result;
    for (EnemyEntity* enemy : EnemyEntities) {
        // A soldier exactly at the range is outside. The camp parameter is not used, as each
        // soldier belongs to Camp2.
        if (glm::distance(enemy->Position(), pos) < range) {
            result.push_back(enemy);
        }
    }
    return result;
}

bool EnemyProduceManager::CheckRangeHasEnemy(const glm::vec3& pos, float range) const {
    return std::any_of(EnemyEntities.begin(), EnemyEntities.end(),
                       [&](EnemyEntity* enemy) { return glm::distance(enemy->Position(), pos) < range; });
}

EnemyProduceComppnent* EnemyProduceManager::GetFllowEnemyComponent(int index) const {
    // The index counts stored points, without the null entries of the level's list.
    if (index < 0 || index >= static_cast<int>(ProduceComponents.size())) {
        return nullptr;
    }
    return ProduceComponents[static_cast<std::size_t>(index)];
}

void EnemyProduceManager::PrunePendingShows() {
    const platform::EntityManager* entities = GameEntry::Entity;
    // Drops ids that are no longer loading, whether the show failed or finished. A failed show
    // never reaches CachedEnemy, and its id would otherwise keep the waves open for good.
    _pendingEnemyIds.erase(
        std::remove_if(_pendingEnemyIds.begin(), _pendingEnemyIds.end(),
                       [entities](int id) { return entities == nullptr || !entities->IsLoadingEntity(id); }),
        _pendingEnemyIds.end());
}

bool EnemyProduceManager::AllProduceOver() {
    PrunePendingShows();
    // If the last living soldier falls while the next one is still loading, the living list is
    // empty for a moment; the pending id keeps the match from ending then.
    if (!_pendingEnemyIds.empty()) {
        return false;
    }
    // With no points at all this is true.
    return std::all_of(ProduceComponents.begin(), ProduceComponents.end(),
                       [](const EnemyProduceComppnent* point) { return point->ProduceOver(); });
}

void EnemyProduceManager::CheckGameOver() {
    if (!AllProduceOver()) {
        return;
    }
    // Re-examines the players without removing one: the last one standing wins, and its success finishes the
    // match through the game flow.
    if (_players != nullptr) {
        _players->RecheckPlayers();
    }
}

void EnemyProduceManager::Update(float elapseSeconds) {
    // Waves advance only while the match is in its Start state; time spent in other states is not
    // made up for later.
    if (GameEntry::GameFlow == nullptr || GameEntry::GameFlow->GetState() != GameState::Start) {
        return;
    }
    // Letting a soldier out may change the soldier lists but not ProduceComponents. Nothing called
    // from this loop may add or remove a point, as that would invalidate the iteration.
    for (EnemyProduceComppnent* point : ProduceComponents) {
        point->OnUpdata(elapseSeconds);
    }
}

void EnemyProduceManager::ClearAllEnemy() {
    // Empties the list without the check for the end of the waves that RemoveEnemy makes.
    EnemyEntities.clear();
}

void EnemyProduceManager::ClearAllCached() {
    // Only the borrowed pointers are dropped; the points and soldiers themselves are not destroyed
    // here. The link to the players stays.
    ProduceComponents.clear();
    EnemyEntities.clear();
    _pendingEnemyIds.clear();
}

}  // namespace arena
