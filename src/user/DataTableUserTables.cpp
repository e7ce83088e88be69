/*
 * Answers the user record's questions about game tables by reading them from the shared table
 * manager. The three templates at the top do the lookup, count and id listing for whichever row
 * type is asked for, and the methods mostly pick that type. No table or row is kept between calls:
 * each answer is looked up afresh and returned as plain values.
 */
#include "user/DataTableUserTables.h"

#include "data/DRAIName.h"
#include "data/DRChampionShipLevel.h"
#include "data/DRFoods.h"
#include "data/DRLevel.h"
#include "data/DRMapRewardBox.h"
#include "data/DRShopPlayerDress.h"
#include "data/DRShopPlayerSkin.h"
#include "data/DataTableHelper.h"
#include "entry/GameEntry.h"
#include "platform/data/DataTableManager.h"

namespace arena {

namespace {

template <typename T>
const platform::DataTable<T>* FindTable() {
    return GameEntry::DataTable->GetDataTable<T>();
}

// -1 means the table is not there, while 0 means it is there but empty; callers can tell the two
// apart.
template <typename T>
int CountOf() {
    const auto* table = FindTable<T>();
    return table == nullptr ? -1 : table->Count();
}

// Keeps the same distinction as CountOf: nullopt for an absent table, an empty vector for one
// without rows. The ids come in the table's own order.
template <typename T>
std::optional<std::vector<int>> IdsOf() {
    const auto* table = FindTable<T>();
    if (table == nullptr) {
        return std::nullopt;
    }
    std::vector<int> ids;
    ids.reserve(static_cast<std::size_t>(table->Count()));
    for (const T* row : *table) {
        ids.push_back(row->Id());
    }
    return ids;
}

}  // namespace

// The switch has no default, so a value outside the enumerators falls through to the nullopt
// below, the same answer as for an absent table. A new IdTable entry needs its own case here.
std::optional<std::vector<int>> DataTableUserTables::RowIds(IdTable table) const {
    switch (table) {
        case IdTable::Level:
            return IdsOf<DRLevel>();
        case IdTable::ChampionShipLevel:
            return IdsOf<DRChampionShipLevel>();
        case IdTable::Foods:
            return IdsOf<DRFoods>();
        case IdTable::PlayerSkin:
            return IdsOf<DRShopPlayerSkin>();
        case IdTable::Helmet:
            return IdsOf<DRShopPlayerDress>();
        case IdTable::MapRewardBox:
            return IdsOf<DRMapRewardBox>();
    }
    return std::nullopt;
}

int DataTableUserTables::LevelCount() const {
    return CountOf<DRLevel>();
}

int DataTableUserTables::ChampionShipLevelCount() const {
    return CountOf<DRChampionShipLevel>();
}

// Unlike the counts, an absent table and an empty one look the same here: both give an empty list.
std::vector<IUserTables::ShopSkinRow> DataTableUserTables::ShopPlayerSkinRows() const {
    std::vector<ShopSkinRow> rows;
    if (const auto* table = FindTable<DRShopPlayerSkin>()) {
        rows.reserve(static_cast<std::size_t>(table->Count()));
        for (const DRShopPlayerSkin* row : *table) {
            // The values fill ShopSkinRow by position, so their order must follow the order of its
            // fields.
            rows.push_back({row->Id(), row->UnlockType(), row->UnlockValue(), row->UseAtShop()});
        }
    }
    return rows;
}

int DataTableUserTables::GetPlayerSkinSecondCost(int skinId) const {
    return DataTableHelper::GetPlayerSkinSecondCost(skinId);
}

// Keeps the order the helper returns and copies six name columns from each row, again matched to
// NicknameRow by position.
std::vector<IUserTables::NicknameRow> DataTableUserTables::SortRandomNickname() const {
    std::vector<NicknameRow> names;
    for (const DRAIName* row : DataTableHelper::SortRandomNickname()) {
        names.push_back({row->EnName(), row->CnName(), row->PuName(), row->SbyName(), row->YnName(), row->TiName()});
    }
    return names;
}

}  // namespace arena
