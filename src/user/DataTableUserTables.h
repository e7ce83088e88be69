#pragma once

#include "user/IUserTables.h"

namespace arena {

// The user record's table facts from the game's loaded tables (GameEntry::DataTable).
class DataTableUserTables final : public IUserTables {
public:
    int LevelCount() const override;
    int ChampionShipLevelCount() const override;
    std::vector<ShopSkinRow> ShopPlayerSkinRows() const override;
    int GetPlayerSkinSecondCost(int skinId) const override;
    std::vector<NicknameRow> SortRandomNickname() const override;
    std::optional<std::vector<int>> RowIds(IdTable table) const override;
};

}  // namespace arena
