/*
 * Times one wave schedule. It first waits for the opening wave and then repeats the periodic one,
 * handing each wave to the owning point as an id and a count, until the planned number is reached.
 */
#include "actors/enemies/EnemyProduceHelper.h"

#include "actors/enemies/EnemyProduceComppnent.h"
#include "data/DREnemyType.h"
#include "entry/GameEntry.h"
#include "platform/base/Log.h"
#include "platform/data/DataTableManager.h"

namespace arena {

EnemyProduceHelper::EnemyProduceHelper(int helperId, EnemyProduceComppnent* owner) : Owner(owner), _helperID(helperId) {
    const DREnemyType* row = nullptr;
    if (const auto* table = GameEntry::DataTable->GetDataTable<DREnemyType>()) {
        row = table->GetDataRow(helperId);
    }
    if (row == nullptr) {
        // Without its row the schedule would queue nothing forever and keep the waves from ever ending.
        platform::Log::Error("Can not find enemy type '{0}' in data table 'EnemyType'.", helperId);
        // An over schedule is skipped by OnUpdata and no longer holds up the owner's ProduceOver.
        _produceOver = true;
        return;
    }
    _startRefreshTime = static_cast<float>(row->StartRefreshTime());
    _startRefreshCount = row->StartRefreshCount();
    _refreshTime = static_cast<float>(row->RefreshTime());
    _refreshCount = row->RefreshCount();
    _enemyId = row->Enemy();
    _totalWave = row->RefreshWave();
}

void EnemyProduceHelper::OnUpdata(float dt) {
    if (_produceOver) {
        return;
    }
    // One timer serves both waits and restarts at each wave. With a start time of 5, a refresh
    // time of 10 and 2 waves, soldiers are queued at about 5, 15 and 25 seconds, then the schedule
    // is over.
    _timeAdd += dt;
    if (!_startLoaded) {
        if (_timeAdd >= _startRefreshTime) {
            _timeAdd = 0.0f;
            _startLoaded = true;
            if (Owner != nullptr) {
                Owner->ProduceEnemy(_enemyId, _startRefreshCount);
            }
        }
        return;
    }
    if (_timeAdd >= _refreshTime) {
        _timeAdd = 0.0f;
        if (Owner != nullptr) {
            Owner->ProduceEnemy(_enemyId, _refreshCount);
        }
        // The opening wave is not counted here; only periodic waves use up the total.
        _wave += 1;
        if (_wave >= _totalWave) {
            _produceOver = true;
        }
    }
}

float EnemyProduceHelper::GetProduceProgress() const {
    if (_produceOver) {
        return 0.0f;
    }
    // The same timer is read against the wait in progress: 3 s into a period of 10 s gives 0.3.
    const float period = _startLoaded ? _refreshTime : _startRefreshTime;
    // A zero period fires on the next frame: the wait is already complete.
    return period > 0.0f ? _timeAdd / period : 1.0f;
}

}  // namespace arena
