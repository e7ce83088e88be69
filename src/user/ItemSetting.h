#pragma once

#include "types/GameTypes.h"

namespace arena {

// One skin, helmet or brick of the user record. Cost and UnlockProgress are in the unit of UnlockType
// (gold, videos, or progress 0..100).
struct ItemSetting {
    int Id = 0;
    arena::UnlockType UnlockType = arena::UnlockType::None;
    arena::UnlockStatue UnlockStatue = arena::UnlockStatue::None;
    int Cost = 0;
    int UnlockProgress = 0;

    bool operator==(const ItemSetting&) const = default;
};

}  // namespace arena
