/*
 * Turns the rows of three shop tables into one list of items, then sorts that list into kinds and
 * cuts each kind into pages. Each step builds on the one before: GetShopItemSectionGroupByItemType
 * calls GetShopItemGroupByItemType, which calls GetAllShopItems. Nothing is cached here, so a
 * caller holds a snapshot and must ask again to see later changes.
 */
#include "ui/shop/Shop.h"

#include <algorithm>

#include "data/DRShopPlayerDress.h"
#include "data/DRShopPlayerSkin.h"
#include "data/DRShopPlayerWoodSkin.h"
#include "entry/GameEntry.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/data/DataTableManager.h"

namespace arena {

namespace {

constexpr int kFirstShopSkinId = 10000;
// One rewarded video unlocks a skin whose level is passed.
constexpr int kVideosPerSkin = 1;

// A missing table yields an empty list, so the shop still offers the other kinds.
template <typename Row>
std::vector<const Row*> Rows() {
    const auto* table = GameEntry::DataTable->GetDataTable<Row>();
    if (table == nullptr) {
        platform::Log::Error("The shop found no table for one of its item kinds.");
        return {};
    }
    return table->GetAllDataRows();
}

// The texture argument is a pattern filled with the id: "Helmet/{0}" and 7 give "Helmet/7".
ShopItem MakeItem(int id, ItemType type, UnlockType unlock, const char* texture) {
    ShopItem item;
    item.EntityId = id;
    item.ItemType = type;
    item.UnlockType = unlock;
    item.TextureName = platform::Format(texture, id);
    return item;
}

}  // namespace

std::vector<ShopItem> Shop::GetAllShopItems() const {
    std::vector<ShopItem> items;
    std::vector<const DRShopPlayerSkin*> skins = Rows<DRShopPlayerSkin>();
    // The bound itself is dropped too: id 10000 goes, 10001 stays.
    skins.erase(std::remove_if(skins.begin(), skins.end(),
                               [](const DRShopPlayerSkin* row) { return row->Id() <= kFirstShopSkinId; }),
                skins.end());
    // A stable sort keeps skins of equal unlock value in table order, so their places do not vary
    // between calls.
    std::stable_sort(skins.begin(), skins.end(), [](const DRShopPlayerSkin* a, const DRShopPlayerSkin* b) {
        return a->UnlockValue() < b->UnlockValue();
    });
    for (const DRShopPlayerSkin* row : skins) {
        // A skin has two steps: the row's value becomes the goal of the first, the level, and the
        // goal of the second is set apart from it below.
        ShopItem item = MakeItem(row->Id(), ItemType::PlayerSkin, UnlockType::LevelUnlock, "Skin/{0}");
        item.PreUnlockType = UnlockType::LevelUnlock;
        item.PreUnlockProgressMax = row->UnlockValue();
        // The row's second cost counts videos for skins turned from progress to video; the shop's own unlock is
        // one video, so that is what its progress shows.
        item.UnlockProgressMax = kVideosPerSkin;
        items.push_back(std::move(item));
    }
    for (const DRShopPlayerDress* row : Rows<DRShopPlayerDress>()) {
        ShopItem item = MakeItem(row->Id(), ItemType::Helmet, UnlockType::GoldUnlock, "Helmet/{0}");
        item.UnlockProgressMax = row->UnlockValue();
        // The row's own type decides only whether the item is owned from the start; the item's
        // unlock type stays gold either way.
        item.OwnedFromStart = row->UnlockType() == static_cast<int>(UnlockType::Default);
        items.push_back(std::move(item));
    }
    for (const DRShopPlayerWoodSkin* row : Rows<DRShopPlayerWoodSkin>()) {
        ShopItem item = MakeItem(row->Id(), ItemType::Bricks, UnlockType::VideoUnlock, "Bricks/{0}");
        item.UnlockProgressMax = row->UnlockValue();
        item.OwnedFromStart = row->UnlockType() == static_cast<int>(UnlockType::Default);
        items.push_back(std::move(item));
    }
    // Runs last, when each item's id, kind and goals are filled in.
    for (ShopItem& item : items) {
        item.Refresh();
    }
    return items;
}

std::map<ItemType, std::vector<ShopItem>> Shop::GetShopItemGroupByItemType(
    const std::vector<ItemType>& itemTypes) const {
    const std::vector<ItemType> kinds =
        itemTypes.empty() ? std::vector<ItemType>(std::begin(AllItemTypes), std::end(AllItemTypes)) : itemTypes;
    std::map<ItemType, std::vector<ShopItem>> groups;
    for (ItemType kind : kinds) {
        // Creates an empty group for each kind asked for, so a kind without items still appears in
        // the result. It also makes the lookup below a filter, as kinds not asked for have no
        // group.
        groups[kind];
    }
    for (ShopItem& item : GetAllShopItems()) {
        auto group = groups.find(item.ItemType);
        if (group != groups.end()) {
            group->second.push_back(std::move(item));
        }
    }
    return groups;
}

std::map<ItemType, std::vector<Shop::Section>> Shop::GetShopItemSectionGroupByItemType(
    int countInSection, const std::vector<ItemType>& itemTypes) const {
    std::map<ItemType, std::vector<Section>> pages;
    // A step of zero would keep the page loop from ever ending, and a negative count would become
    // a huge unsigned one.
    if (countInSection <= 0) {
        platform::Log::Error("The shop cannot cut its items into pages of {0}.", countInSection);
        return pages;
    }
    const auto slots = static_cast<std::size_t>(countInSection);
    for (auto& [kind, items] : GetShopItemGroupByItemType(itemTypes)) {
        std::vector<Section>& kindPages = pages[kind];
        // Seven items in pages of 3 start pages at 0, 3 and 6; the last holds one item and two
        // empty slots. A kind without items keeps its key with no pages.
        for (std::size_t at = 0; at < items.size(); at += slots) {
            // Every slot starts empty, so those past the last item need no filling.
            Section page(slots);
            for (std::size_t k = 0; k < slots && at + k < items.size(); ++k) {
                page[k] = std::move(items[at + k]);
            }
            kindPages.push_back(std::move(page));
        }
    }
    return pages;
}

}  // namespace arena
