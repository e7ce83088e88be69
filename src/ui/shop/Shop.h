#pragma once

#include <map>
#include <optional>
#include <vector>

#include "entity/SingletonMono.h"
#include "types/GameTypes.h"
#include "ui/shop/ShopItem.h"

namespace arena {

// The shop's items, built from the shop tables and the user record on each call.
class Shop : public SingletonMono<Shop> {
public:
    // One page of a tab: countInSection slots, the empty ones at the end.
    using Section = std::vector<std::optional<ShopItem>>;

    static constexpr ItemType AllItemTypes[] = {ItemType::PlayerSkin, ItemType::Helmet, ItemType::Bricks};

    // Skins (by the level that unlocks them), helmets and bricks (in table order), each refreshed.
    std::vector<ShopItem> GetAllShopItems() const;
    // An empty list of kinds means every kind.
    std::map<ItemType, std::vector<ShopItem>> GetShopItemGroupByItemType(const std::vector<ItemType>& itemTypes) const;
    std::map<ItemType, std::vector<Section>> GetShopItemSectionGroupByItemType(
        int countInSection, const std::vector<ItemType>& itemTypes) const;
};

}  // namespace arena
