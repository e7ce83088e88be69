#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "user/IUserTables.h"
#include "user/ItemSetting.h"
#include "user/RankCellData.h"
#include "user/UserSetting.h"

namespace arena {

// Owns the user record: loads it once, offers its operations, and saves it (announcing each save with
// UserDataChangedEvent) after every change. Reaches the settings store and the event pool through GameEntry.
class UserComponent {
public:
    static constexpr const char* SettingKey = "Setting.User";
    // Score bands of the rank form.
    static constexpr double RankSection1Score = 5e9;
    static constexpr double RankSection2Score = 1e9;
    static constexpr double RankSection3Score = 0;
    // The best rank the record holds; better ones are stored as this.
    static constexpr int TopRank = 6;

    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // Without tables given, the game's loaded tables (GameEntry::DataTable) are used.
    explicit UserComponent(const IUserTables* tables = nullptr);

    void SetTables(const IUserTables* tables) { m_Tables = tables; }
    // The source of "now" for the register time and tournament results (tests pin it).
    void SetClock(Clock clock) { m_Clock = std::move(clock); }
    // Where the default brick id comes from (the data manager's FoodsDefaultID); unset, 20002 reads as stored.
    void SetFoodsDefaultIdSource(std::function<int()> source) { m_FoodsDefaultId = std::move(source); }

    // Record.
    void Init();
    UserSetting GetUser() const;
    void Save();
    const UserSetting& Data() const { return m_Data; }

    // Levels.
    int GetUILevelId() const { return m_Data.UILevelId; }
    int GetCurLogicLevelId();
    int AddLogicLevelId();
    void ResetLogicLevelIdInNormal();
    bool IsLevelGuide() const { return m_Data.LevelGuide; }
    void CompleteLevelGuide();
    bool IsNewPlayer() const { return m_Data.NewUser; }
    void SetOldPlayer();
    bool IsOldLevelUp() const { return m_Data.OldVersionLevelUp; }

    // Gold.
    int GoldCount() const { return m_Data.GoldCount; }
    void AddGold(int count);
    bool UseGold(int count);

    // Castle.
    void SetCastleLevel(int level);

    // Skins in use.
    int GetPlayerUseSkinId() const { return m_Data.SkinID; }
    void SetPlayerDefaultSkinId(int id);
    int GetPlayeCaprUseSkinId() const { return m_Data.CapSkinID; }
    void SetPlayerCapUseSkinID(int id);
    int GetPlayeFoodsSkinID() const;
    void SetPlayerFoodsSkinID(int id);

    // Computer players' looks.
    int GetAIPlayerRandomSkinID() const;
    int GetAIRandomCapSkinId() const;

    // Helmets and bricks.
    void InitHelmet();
    void UnlockHelmet(int id);
    void InitBricks();
    bool UnlockBricks(int id, int currentProgress, int maxProgress);
    // Random helmet purchases made in the shop; the next one costs the price of the step after it.
    int ShopRandomHelmetCount() const { return m_Data.ShopRandomHelmetCount; }
    void AddShopRandomHelmetCount();

    // Shop skins.
    const std::vector<ItemSetting>& PlayerSkinInfo() const { return m_Data.PlayerSkinInfo; }
    void PlayerSkinInfo(std::vector<ItemSetting> list);
    void PlayerSkinInfoItem(const ItemSetting& item);
    std::optional<ItemSetting> SkinProgressSetting();

    // Map rewards.
    void AddMapReward(int id);

    // Ranking.
    int GetRankIndex();
    int GetOldRankIndex() const { return m_Data.Rank; }
    void SetRankIndex(int index);
    void AddRankIndex(int index);
    float GetRankScore();
    void SetRankScore(double score);
    void AddRankScore(double score);
    std::vector<RankCellData> GetRankList();

    // Championships. A result that completes a round of three pays the round reward in the same save, so the gold
    // cannot be lost between the match and the tournament view that shows it.
    void AddTournamentRecord(bool win);
    // Drops the results of rounds before yesterday's round start; saves when any went.
    void DropOldTournamentRecords();
    void AddJoinChampGame();
    int GetJoinCampCount() const { return m_Data.JoinChampCount; }
    void AddChampLevel();
    int GetChampLevelId() const { return m_Data.ChampLevelId; }
    // Whether the next game loaded is a championship; saved.
    void SetLastGameIsTournament(bool value);

    // The record's "now" (the clock tests pin), at the precision the record stores.
    std::chrono::system_clock::time_point Now() const;

    // Settings panel.
    void SaveSoundSetting();
    void SaveVibrateSetting();
    bool GetSoundSetting() const { return m_Data.OpenSound; }
    bool GetVibrateSetting() const { return m_Data.OpenVibrate; }

private:
    void InitShopPlayerSkin();
    void CheckPlayerIsOldLevelUp();
    int ProgressWalk();

    const IUserTables* m_Tables = nullptr;
    Clock m_Clock;
    std::function<int()> m_FoodsDefaultId;
    UserSetting m_Data;
};

}  // namespace arena
