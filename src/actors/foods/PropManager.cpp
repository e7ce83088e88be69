/*
 * Builds the prop schedule from the game mode's plan and turns queued ids into entities. While the
 * match runs, Update first lets the helpers add their due batches through ProduceProp, then tries
 * to place the id at the front of the queue. Init and ClearAllCached both empty the helpers and
 * the queue.
 */
#include "actors/foods/PropManager.h"

#include "actors/foods/PropEntity.h"
#include "core/game/Game.h"
#include "data/DRPropId.h"
#include "entity/EntityDataFactory.h"
#include "entity/EntityExtension.h"
#include "entity/EntityGroups.h"
#include "entity/PropEntityData.h"
#include "entity/RandomPosTools.h"
#include "entry/GameEntry.h"
#include "entry/IGameFlow.h"
#include "platform/data/DataTableManager.h"
#include "types/GameTypes.h"

namespace arena {

void PropManager::Init() {
    // Emptied before the early returns, so a level without a plan keeps nothing from the one
    // before.
    _heplers.clear();
    _needLoadedId.clear();
    const GameBase* mode = Game::HasInstance() ? Game::Instance().CurrentGame.get() : nullptr;
    const int planId = mode != nullptr ? mode->GetCurGamePropId() : 0;
    if (planId == 0 || GameEntry::DataTable == nullptr) {
        return;
    }
    const auto* table = GameEntry::DataTable->GetDataTable<DRPropId>();
    const DRPropId* plan = table != nullptr ? table->GetDataRow(planId) : nullptr;
    if (plan == nullptr) {
        return;
    }
    for (int i = 0; i < plan->PropCount(); ++i) {
        const int propId = plan->GetPropAt(i);
        // Zero entries get no helper: a plan of 3, 0, 5 gives two. An id listed twice gets two
        // helpers with their own timers.
        if (propId != 0) {
            _heplers.emplace_back(propId);
        }
    }
}

// A count of zero or less queues nothing. A batch of 3 needs at least three frames to be placed.
void PropManager::ProduceProp(int id, int count) {
    for (int i = 0; i < count; ++i) {
        _needLoadedId.push_back(id);
    }
}

void PropManager::Update(float elapseSeconds) {
    if (GameEntry::GameFlow == nullptr || GameEntry::GameFlow->GetState() != GameState::Start) {
        return;
    }
    // A helper may queue while the list is walked; indices stay valid, iterators might not.
    for (std::size_t i = 0; i < _heplers.size(); ++i) {
        _heplers[i].Update(elapseSeconds);
    }
    if (_needLoadedId.empty()) {
        return;
    }
    const RandomPosTools& ground = RandomPosTools::Instance();
    const glm::vec3 point = ground.GetPos();
    // A point off the ground leaves the queue as it is, so the same id is tried at a new point
    // next frame.
    if (!ground.IsGround(point)) {
        return;
    }
    const int id = _needLoadedId.front();
    // Taken off before its data is made, so an id that yields no data is dropped and does not
    // block those behind it.
    _needLoadedId.pop_front();
    std::shared_ptr<PropEntityData> data = EntityDataFactory::PropEntityData(id, point);
    if (data != nullptr && GameEntry::Entity != nullptr) {
        EntityExtension::ShowDefaultEntity<PropEntity>(*GameEntry::Entity, std::move(data), EntityGroups::Prop);
    }
}

void PropManager::ClearAllCached() {
    _heplers.clear();
    _needLoadedId.clear();
}

}  // namespace arena
