#pragma once

#include <vector>

namespace arena {

struct ShopItemSetting {
    int Id = 0;
    int PreUnlockValue = 0;
    int UnlockValue = 0;

    bool operator==(const ShopItemSetting&) const = default;
};

// The shop's own record ("Setting.Shop"); kept for the shop's operations, no screen writes it.
struct ShopSetting {
    std::vector<ShopItemSetting> storeDatas;

    bool operator==(const ShopSetting&) const = default;
};

}  // namespace arena
