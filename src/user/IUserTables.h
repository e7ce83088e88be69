#pragma once

#include <optional>
#include <string>
#include <vector>

namespace arena {

// The data-table facts the user record reads. The game's implementation goes to GameEntry::DataTable
// (DataTableUserTables); tests hand in small fixtures.
class IUserTables {
public:
    struct ShopSkinRow {
        int Id = 0;
        int UnlockType = 0;
        int UnlockValue = 0;
        int UseAtShop = 0;
    };
    struct NicknameRow {
        std::string EnName;
        std::string CnName;
        std::string PuName;
        std::string SbyName;
        std::string YnName;
        std::string TiName;
    };

    // The tables whose ids the user record stores.
    enum class IdTable { Level, ChampionShipLevel, Foods, PlayerSkin, Helmet, MapRewardBox };

    virtual ~IUserTables() = default;

    // The ids of a table's rows; nothing when the table is not loaded, and then the record's ids are not checked.
    virtual std::optional<std::vector<int>> RowIds(IdTable) const { return std::nullopt; }

    // Row counts; -1 when the table is not loaded.
    virtual int LevelCount() const = 0;
    virtual int ChampionShipLevelCount() const = 0;
    // The "ShopPlayerSkin" rows in table order.
    virtual std::vector<ShopSkinRow> ShopPlayerSkinRows() const = 0;
    // The second unlock cost of a skin; 0 (with the table's warning) when the row is missing.
    virtual int GetPlayerSkinSecondCost(int skinId) const = 0;
    // Every "AIName" row, in a new random order.
    virtual std::vector<NicknameRow> SortRandomNickname() const = 0;
};

}  // namespace arena
