#include "data/DataTableHelper.h"

#include <utility>

#include "data/DRAIName.h"
#include "data/DRFoods.h"
#include "data/DRShopPlayerSkin.h"
#include "entry/GameEntry.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/data/DataTableManager.h"

namespace arena {

namespace {

template <typename T>
const platform::DataTable<T>* FindTable() {
    return GameEntry::DataTable == nullptr ? nullptr : GameEntry::DataTable->GetDataTable<T>();
}

template <typename T>
const T* FindRow(int id) {
    const auto* table = FindTable<T>();
    return table == nullptr ? nullptr : table->GetDataRow(id);
}

// The shuffle of the game's math helpers: from the last index down, swap with a position drawn strictly below it.
// Only the rank list shows this order, and it is shuffled anew at every showing, so it draws from the cosmetic stream.
template <typename T>
void SortRandom(std::vector<T>& items) {
    for (int i = static_cast<int>(items.size()) - 1; i >= 1; --i) {
        const int j = platform::Random::Cosmetic().Range(0, i);
        std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(j)]);
    }
}

}  // namespace

const DRFoods* DataTableHelper::GetFooodsData(int id) {
    return FindRow<DRFoods>(id);
}

std::vector<const DRAIName*> DataTableHelper::SortRandomNickname() {
    const auto* table = FindTable<DRAIName>();
    if (table == nullptr) {
        return {};
    }
    std::vector<const DRAIName*> names = table->GetAllDataRows();
    SortRandom(names);
    return names;
}

int DataTableHelper::GetPlayerSkinprogressAddOnce(int id) {
    const DRShopPlayerSkin* row = FindRow<DRShopPlayerSkin>(id);
    if (row == nullptr) {
        platform::Log::Warning("ID Isempty ");
        return 0;
    }
    return row->ProgressAddOnce();
}

int DataTableHelper::GetPlayerSkinSecondCost(int id) {
    const DRShopPlayerSkin* row = FindRow<DRShopPlayerSkin>(id);
    if (row == nullptr) {
        platform::Log::Warning("ID Isempty ");
        return 0;
    }
    return row->UnlockValue1();
}

}  // namespace arena
