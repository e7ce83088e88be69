/*
 * Holds the saved player state as one plain value that can be copied, compared and written out as
 * a whole. The JSON reader starts from a copy of a given record and overwrites only the fields it
 * can read, so a new field needs a sensible default here as well as a line in both the writer and
 * the reader.
 */
#pragma once

#include <chrono>
#include <vector>

#include "user/ItemSetting.h"
#include "user/TournamentRecords.h"

namespace arena {

// Everything the game remembers about the player between runs. Default member values are those of a fresh record
// (RegisterTime excepted: UserSetting::Fresh stamps it).
struct UserSetting {
    static constexpr int DefaultHelmetId = 12000;
    static constexpr int DefaultBricksId = 20002;
    static constexpr int DefaultSkinId = 10001;

    int LogicLevelId = -1;
    int UILevelId = 0;
    std::vector<int> MapRewards;
    int CapSkinID = 0;
    // The list starts with the default item already unlocked; for bricks its id equals
    // FoodsSkinID, so a new record uses a brick it owns.
    std::vector<ItemSetting> HelmetList = {DefaultHelmet()};
    int FoodsSkinID = DefaultBricksId;
    std::vector<ItemSetting> BricksList = {DefaultBricks()};
    int SkinID = DefaultSkinId;
    int Rank = 0;
    double RankScore = 0;
    int ProgressUnlockID = 0;
    std::vector<ItemSetting> PlayerSkinInfo;
    int ChampLevelId = 0;
    int JoinChampCount = 0;
    bool LastGameIsTournament = false;
    // The type is qualified because the member has the same name, which would otherwise change its
    // meaning inside the struct.
    std::vector<arena::TournamentRecords> TournamentRecords;
    int GoldCount = 0;
    int LevelIndex = 1;
    int UILevelIndex = 1;
    int GameCount = 0;
    int CastleLevel = 0;
    std::chrono::system_clock::time_point RegisterTime{};
    int ShopRandomHelmetCount = 0;
    int OpenLuckyBoxIndex = 1;
    int OwnerKeyCount = 0;
    bool OpenSound = true;
    bool OpenVibrate = true;
    bool NewUser = true;
    bool LevelGuide = true;
    bool OldVersionLevelUpCheck = false;
    bool OldVersionLevelUp = false;

    static UserSetting Fresh(std::chrono::system_clock::time_point now) {
        UserSetting setting;
        setting.RegisterTime = now;
        return setting;
    }
    static ItemSetting DefaultHelmet() { return {DefaultHelmetId, UnlockType::None, UnlockStatue::Unlock, 0, 0}; }
    static ItemSetting DefaultBricks() { return {DefaultBricksId, UnlockType::None, UnlockStatue::Unlock, 0, 0}; }

    // RegisterTime takes part too, so two fresh records stamped at different times are unequal.
    bool operator==(const UserSetting&) const = default;
};

}  // namespace arena
