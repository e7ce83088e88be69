/*
 * Brings the ids in a user record back in line with the loaded tables, changing the record in
 * place and leaving the saving to the caller. Level ids move to the nearest existing row, ids in
 * use fall back to their defaults, and list entries without a row are removed. A table that is not
 * loaded or has no rows gives nothing to check against, so the fields that depend on it stay as
 * they are.
 */
#include "user/UserRecordCheck.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/base/Log.h"

namespace arena {

namespace {

using IdTable = IUserTables::IdTable;

constexpr int TutorialLevelId = -1;
constexpr int NoHelmetId = 0;

bool Has(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void ReportReplaced(std::string_view field, int bad, std::string_view table, int used) {
    platform::Log::Warning("User record field '{0}' holds {1}, which the {2} table does not have; {3} is used.", field,
                           bad, table, used);
}

// The candidate closest to value; the lower one on a tie.
int Nearest(const std::vector<int>& candidates, int value) {
    // The candidates must not be empty; RepairNearest checks that first.
    int best = candidates.front();
    for (int id : candidates) {
        // Widened before subtracting, since two ints far apart can differ by more than an int
        // holds.
        const long long distance = std::llabs(static_cast<long long>(id) - value);
        const long long bestDistance = std::llabs(static_cast<long long>(best) - value);
        if (distance < bestDistance || (distance == bestDistance && id < best)) {
            best = id;
        }
    }
    return best;
}

bool RepairNearest(int& field, std::string_view name, const std::vector<int>& ids, std::string_view table) {
    if (ids.empty() || Has(ids, field)) {
        return false;
    }
    const int used = Nearest(ids, field);
    // Reported before the field is overwritten, while it still holds the bad id.
    ReportReplaced(name, field, table, used);
    field = used;
    return true;
}

// Used where a neighbouring id would mean an unrelated item. The fallback itself is not looked up
// in the table.
bool RepairToFresh(int& field, std::string_view name, const std::vector<int>& ids, std::string_view table, int fresh) {
    if (ids.empty() || Has(ids, field)) {
        return false;
    }
    ReportReplaced(name, field, table, fresh);
    field = fresh;
    return true;
}

template <typename T, typename IdOf>
bool DropUnknown(std::vector<T>& list, std::string_view name, const std::vector<int>& ids, std::string_view table,
                 IdOf idOf) {
    // Without this check an empty table would wipe the whole list.
    if (ids.empty()) {
        return false;
    }
    const auto before = list.size();
    std::erase_if(list, [&](const T& entry) {
        const int id = idOf(entry);
        if (Has(ids, id)) {
            return false;
        }
        platform::Log::Warning(
            "User record field '{0}' holds id {1}, which the {2} table does not have; it is dropped.", name, id, table);
        return true;
    });
    return list.size() != before;
}

}  // namespace

// Returns whether anything was replaced or dropped. Results are joined with |=, which still runs
// the later repairs after one has reported a change.
bool UserRecordCheck::Repair(UserSetting& record, const IUserTables& tables) {
    bool changed = false;
    if (auto levels = tables.RowIds(IdTable::Level)) {
        // Once the tutorial is done, its row is no place to return to.
        std::vector<int> candidates = *levels;
        // The size check keeps the tutorial row when it is the only one, so there is still a level
        // to choose.
        if (!record.LevelGuide && candidates.size() > 1) {
            std::erase(candidates, TutorialLevelId);
        }
        // Checked against the full list, so a stored -1 that the table has is kept even after the
        // tutorial. With rows -1, 0, 1 and 2, a stored -5 becomes 0 when the guide is done and -1
        // while it is still open.
        if (!Has(*levels, record.LogicLevelId)) {
            changed |= RepairNearest(record.LogicLevelId, "LogicLevelId", candidates, "Level");
        }
    }
    if (auto champs = tables.RowIds(IdTable::ChampionShipLevel)) {
        changed |= RepairNearest(record.ChampLevelId, "ChampLevelId", *champs, "ChampionShipLevel");
    }
    if (auto foods = tables.RowIds(IdTable::Foods)) {
        changed |= RepairToFresh(record.FoodsSkinID, "FoodsSkinID", *foods, "Foods", UserSetting::DefaultBricksId);
        changed |= DropUnknown(record.BricksList, "BricksList", *foods, "Foods",
                               [](const ItemSetting& item) { return item.Id; });
    }
    if (auto skins = tables.RowIds(IdTable::PlayerSkin)) {
        changed |= RepairToFresh(record.SkinID, "SkinID", *skins, "ShopPlayerSkin", UserSetting::DefaultSkinId);
        changed |= DropUnknown(record.PlayerSkinInfo, "PlayerSkinInfo", *skins, "ShopPlayerSkin",
                               [](const ItemSetting& item) { return item.Id; });
    }
    if (auto helmets = tables.RowIds(IdTable::Helmet)) {
        // 0 means no helmet is worn and needs no row in the table.
        if (record.CapSkinID != NoHelmetId) {
            changed |= RepairToFresh(record.CapSkinID, "CapSkinID", *helmets, "ShopPlayerDress", NoHelmetId);
        }
        changed |= DropUnknown(record.HelmetList, "HelmetList", *helmets, "ShopPlayerDress",
                               [](const ItemSetting& item) { return item.Id; });
    }
    if (auto boxes = tables.RowIds(IdTable::MapRewardBox)) {
        changed |= DropUnknown(record.MapRewards, "MapRewards", *boxes, "MapRewardBox", [](int id) { return id; });
    }
    return changed;
}

}  // namespace arena
