#pragma once

#include <vector>

namespace arena {

class DRAIName;
class DRFoods;

// Table lookups used by several parts of the game. They reach the tables through GameEntry::DataTable.
class DataTableHelper {
public:
    // nullptr when there is no such row.
    static const DRFoods* GetFooodsData(int id);
    // Every nickname row, shuffled with the cosmetic random stream (every row lands away from its table position).
    static std::vector<const DRAIName*> SortRandomNickname();
    // ProgressAddOnce / UnlockValue1 of the skin row; 0 and the warning "ID Isempty " when the row is missing.
    static int GetPlayerSkinprogressAddOnce(int id);
    static int GetPlayerSkinSecondCost(int id);
};

}  // namespace arena
