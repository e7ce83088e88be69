/*
 * Hands out the level's rewards card by card and tells listeners about progress. Rows are looked
 * up by the user's UI level id, and a counter walks the row's Get order, one entry per
 * GetRewardData call. The click and fold-away counts are raised before their events are fired, so
 * a handler can read the new value. ClearAllCached has to run before each new showing, or the
 * order would continue where the last one stopped.
 */
#include "ui/frontend/LevelRewardManager.h"

#include <memory>

#include "data/DRLevelReward.h"
#include "entry/GameEntry.h"
#include "platform/base/Log.h"
#include "platform/data/DataRowPropertyArray.h"
#include "platform/data/DataTableManager.h"
#include "platform/event/EventPool.h"
#include "ui/frontend/LevelRewardClickEvent.h"
#include "ui/frontend/LevelRewardCompleteEvent.h"
#include "user/UserComponent.h"

namespace arena {

namespace {

const DRLevelReward* RowOf(int level) {
    const auto* table = GameEntry::DataTable->GetDataTable<DRLevelReward>();
    return table != nullptr ? table->GetDataRow(level) : nullptr;
}

}  // namespace

const DRLevelReward* LevelRewardManager::GetLevelReward() const {
    return RowOf(GameEntry::User->GetUILevelId());
}

bool LevelRewardManager::HasLevelReward() const {
    return GetLevelReward() != nullptr;
}

bool LevelRewardManager::HasLevelReward(int level) const {
    return RowOf(level) != nullptr;
}

int LevelRewardManager::GetRewardData() {
    // The counter starts at -1, so the first call reads entry 0. It advances even when the call
    // then fails.
    const int k = ++_getRewardData;
    const DRLevelReward* row = GetLevelReward();
    if (row == nullptr) {
        platform::Log::Error("Level {0} has no level reward.", GameEntry::User->GetUILevelId());
        return -1;
    }
    try {
        // Get entries count from 1 while rewards are indexed from 0: if entry 0 holds 3, the first
        // card opened gets the reward at index 2.
        return row->GetRewardAt(row->GetGetAt(k) - 1);
    } catch (const platform::DataRowArrayError& error) {
        // A broken row costs the card its reward, not the game.
        platform::Log::Error("Level reward {0}: {1}", row->Id(), error.what());
        return -1;
    }
}

RewardType LevelRewardManager::GetRewardTypeById(int id) {
    // The higher threshold must be tested first, since a brick id also passes the helmet test. So
    // 9999 is gold, 10000 and 19999 are helmets, and 20000 is bricks; the -1 of a failed
    // GetRewardData would come out as gold.
    if (id >= BricksIdStart) {
        return RewardType::Bricks;
    }
    if (id >= HelmetIdStart) {
        return RewardType::Helmet;
    }
    return RewardType::Gold;
}

void LevelRewardManager::AddRewardClickCount() {
    ++_rewardClickCount;
    GameEntry::Event->Fire(this, std::make_unique<LevelRewardClickEvent>());
}

void LevelRewardManager::GetRewardComplete() {
    ++_getRewardCompletCount;
    GameEntry::Event->Fire(this, std::make_unique<LevelRewardCompleteEvent>());
}

void LevelRewardManager::ClearAllCached() {
    _rewardClickCount = 0;
    _getRewardCompletCount = 0;
    _getRewardData = -1;
}

}  // namespace arena
