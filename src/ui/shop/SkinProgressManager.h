#pragma once

#include <optional>

#include "entity/SingletonMono.h"
#include "entry/ISkinProgress.h"
#include "user/ItemSetting.h"

namespace arena {

// The skin earned by winning levels: every won level adds the skin's ProgressAddOnce percent to its stored progress,
// and the shown percentage climbs to the stored one over _addTime. Its state lives from one result screen to the
// next; matches do not reset it.
class SkinProgressManager : public SingletonMono<SkinProgressManager>, public ISkinProgress {
public:
    // Fetches the skin in progress from the user record; false when every skin is earned.
    bool RefreshPlayerSkinInfo();
    // One won level's progress, stored in the user record; true when the skin is complete.
    bool AddRealProgress();
    int GetCurProgress(float dt) override;
    bool RealProgressIsMax() override;
    // Grants the skin in progress and wears it.
    void UnlockSkin();
    int GetSkinID() const override;

private:
    int _progressMax = 100;         // [Units: %]
    int _realProgress = 0;          // [Units: %] [Limit: 0.._progressMax]
    float _startProgress = 0.0f;    // [Units: %] [Limit: 0.._realProgress]
    int _realProgressAddOnce = 19;  // [Units: %]
    std::optional<ItemSetting> _cachedItemSetting;
    float _addTime = 1.0f;   // [Units: s] [Limit: > 0]
    float _addSpeed = 0.0f;  // [Units: %/s]
};

}  // namespace arena
