#include "ui/shop/ShopItem.h"

#include <algorithm>
#include <vector>

#include "entry/GameEntry.h"
#include "user/UserComponent.h"

namespace arena {

namespace {

const ItemSetting* FindEntry(const std::vector<ItemSetting>& list, int id) {
    const auto found = std::find_if(list.begin(), list.end(), [id](const ItemSetting& item) { return item.Id == id; });
    return found != list.end() ? &*found : nullptr;
}

bool Unlocked(const ItemSetting* entry) {
    return entry != nullptr && entry->UnlockStatue == UnlockStatue::Unlock;
}

}  // namespace

void ShopItem::Refresh() {
    const UserComponent& user = *GameEntry::User;
    const UserSetting& data = user.Data();
    switch (ItemType) {
        case ItemType::Bricks: {
            const ItemSetting* entry = FindEntry(data.BricksList, EntityId);
            State = Unlocked(entry) || OwnedFromStart ? 1 : 0;
            UnlockProgress = entry != nullptr ? entry->UnlockProgress : 0;
            // The stored id, not the one read through the default-bricks swap: the highlight is on what was worn.
            Selected = EntityId == data.FoodsSkinID;
            break;
        }
        case ItemType::Helmet: {
            State = Unlocked(FindEntry(data.HelmetList, EntityId)) || OwnedFromStart ? 1 : 0;
            // The record stores "no helmet" as 0; the shop lists it as its own item.
            const int worn = user.GetPlayeCaprUseSkinId();
            Selected = EntityId == (worn == 0 ? UserSetting::DefaultHelmetId : worn);
            break;
        }
        case ItemType::PlayerSkin:
            State = Unlocked(FindEntry(data.PlayerSkinInfo, EntityId)) ? 1 : 0;
            PreUnlockProgress = user.GetUILevelId();
            UnlockProgress = 0;
            Selected = EntityId == user.GetPlayerUseSkinId();
            break;
        default:
            break;
    }
}

}  // namespace arena
