#pragma once

#include <string>

#include "types/GameTypes.h"

namespace arena {

// One item of the shop as the screens show it, rebuilt from the tables at every opening and refreshed from the
// user record, which owns ownership and wearing.
class ShopItem {
public:
    int EntityId = 0;
    arena::ItemType ItemType = arena::ItemType::None;
    int State = 0;  // 1 when owned
    bool Selected = false;
    arena::UnlockType PreUnlockType = arena::UnlockType::None;
    int PreUnlockProgress = 0;     // skins: the displayed level number
    int PreUnlockProgressMax = 0;  // skins: the level to pass
    arena::UnlockType UnlockType = arena::UnlockType::None;
    int UnlockProgress = 0;     // bricks: videos watched
    int UnlockProgressMax = 0;  // videos (skins, bricks) or gold cost (helmets) the unlock takes
    std::string TextureName;
    // A row every player has (the table's default unlock), whether or not the record lists it.
    bool OwnedFromStart = false;

    bool Owned() const { return State == 1; }
    // Skins: the level to pass is not yet behind the player.
    bool LevelLocked() const { return PreUnlockProgressMax >= PreUnlockProgress; }

    // State, progress and Selected from the user record.
    void Refresh();
};

}  // namespace arena
