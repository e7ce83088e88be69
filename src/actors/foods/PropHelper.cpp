/*
 * Turns one prop's table row into timed batches. The constructor copies the times and counts, and
 * Update adds up frame time and queues through PropManager, first the start batch and then the
 * repeating one.
 */
#include "actors/foods/PropHelper.h"

#include "actors/foods/PropManager.h"
#include "data/DRProp.h"
#include "entry/GameEntry.h"
#include "platform/data/DataTableManager.h"

namespace arena {

PropHelper::PropHelper(int helperId) : _helperID(helperId) {
    const auto* table = GameEntry::DataTable->GetDataTable<DRProp>();
    const DRProp* row = table != nullptr ? table->GetDataRow(helperId) : nullptr;
    if (row == nullptr) {
        return;
    }
    _valid = true;
    _startRefreshTime = static_cast<float>(row->StartRefreshTime());
    _startRefreshCount = row->StartRefreshCount();
    _refreshTime = static_cast<float>(row->RefreshTime());
    _refreshCount = row->RefreshCount();
}

void PropHelper::Update(float elapseSeconds) {
    if (!_valid) {
        return;
    }
    _timeAdd += elapseSeconds;
    if (!_startLoaded) {
        if (_timeAdd >= _startRefreshTime) {
            _timeAdd = 0.0f;
            _startLoaded = true;
            PropManager::Instance().ProduceProp(_helperID, _startRefreshCount);
        }
        return;
    }
    if (_timeAdd >= _refreshTime) {
        // A call queues one batch at most, and time past the mark is dropped: reaching 10.02 s
        // with a refresh time of 10 starts the next wait from 0.
        _timeAdd = 0.0f;
        PropManager::Instance().ProduceProp(_helperID, _refreshCount);
    }
}

}  // namespace arena
