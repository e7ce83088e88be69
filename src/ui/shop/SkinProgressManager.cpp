/*
 * Works on a copy of the skin in progress and drives the climbing percentage.
 * RefreshPlayerSkinInfo comes first, as it loads the copy and the starting value; AddRealProgress
 * raises the copy, writes it back and sets the speed; GetCurProgress then moves the shown value by
 * each frame's time.
 */
#include "ui/shop/SkinProgressManager.h"

#include <algorithm>
#include <cmath>

#include "data/DRShopPlayerSkin.h"
#include "entry/GameEntry.h"
#include "platform/base/Log.h"
#include "platform/data/DataTableManager.h"
#include "user/UserComponent.h"

namespace arena {

bool SkinProgressManager::RefreshPlayerSkinInfo() {
    _cachedItemSetting = GameEntry::User->SkinProgressSetting();
    if (!_cachedItemSetting) {
        return false;
    }
    _realProgress = _cachedItemSetting->UnlockProgress;
    _startProgress = static_cast<float>(_realProgress);
    const auto* table = GameEntry::DataTable->GetDataTable<DRShopPlayerSkin>();
    const DRShopPlayerSkin* row = table != nullptr ? table->GetDataRow(_cachedItemSetting->Id) : nullptr;
    if (row == nullptr) {
        platform::Log::Warning("ID Isempty ");
        // Without a table row a win adds nothing, yet the skin still counts as in progress.
        _realProgressAddOnce = 0;
    } else {
        _realProgressAddOnce = row->ProgressAddOnce();
    }
    return true;
}

bool SkinProgressManager::AddRealProgress() {
    if (!_cachedItemSetting) {
        // Nothing in progress: nothing to add, and nothing is complete.
        return false;
    }
    // With 19 a win, 95 ends at 100, not 114, so the completion test below is met exactly at the
    // cap.
    _cachedItemSetting->UnlockProgress =
        std::clamp(_cachedItemSetting->UnlockProgress + _realProgressAddOnce, 0, _progressMax);
    _realProgress = _cachedItemSetting->UnlockProgress;
    GameEntry::User->PlayerSkinInfoItem(*_cachedItemSetting);
    // From 38 to 57 in 1 s is 19 per second.
    _addSpeed = (static_cast<float>(_realProgress) - _startProgress) / _addTime;
    return _realProgress >= _progressMax;
}

int SkinProgressManager::GetCurProgress(float dt) {
    _startProgress = std::clamp(_startProgress + _addSpeed * dt, 0.0f, static_cast<float>(_realProgress));
    // Rounded up: 38.2 shows as 39, and the clamp above stops the climb at the stored value.
    return static_cast<int>(std::ceil(_startProgress));
}

bool SkinProgressManager::RealProgressIsMax() {
    if (_realProgress < _progressMax) {
        return false;
    }
    // Being complete also ends the climb: the shown value jumps to the stored one.
    _startProgress = static_cast<float>(_realProgress);
    return true;
}

void SkinProgressManager::UnlockSkin() {
    if (!_cachedItemSetting) {
        platform::Log::Warning("No skin is in progress; nothing to unlock.");
        return;
    }
    _cachedItemSetting->UnlockStatue = UnlockStatue::Unlock;
    GameEntry::User->PlayerSkinInfoItem(*_cachedItemSetting);
    GameEntry::User->SetPlayerDefaultSkinId(_cachedItemSetting->Id);
}

int SkinProgressManager::GetSkinID() const {
    return _cachedItemSetting ? _cachedItemSetting->Id : 0;
}

}  // namespace arena
