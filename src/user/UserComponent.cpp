/*
 * Holds the user record in memory and works on it there. Init has to come first: it replaces
 * m_Data with the stored or a fresh record, mends it against the tables and sets up the skin,
 * helmet and brick lists. After that an operation changes m_Data and calls Save, which writes the
 * whole record as JSON and then fires the event. A few, such as AddLogicLevelId and GetRankScore,
 * leave their change in memory for a later Save. Sums on gold, rank and counters are made in 64
 * bits and pinned to the int range, so they cannot overflow.
 */
#include "user/UserComponent.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

#include "entry/GameEntry.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/event/EventPool.h"
#include "platform/settings/Localization.h"
#include "platform/settings/SettingsStore.h"
#include "user/DataTableUserTables.h"
#include "user/TournamentSchedule.h"
#include "user/UserDataChangedEvent.h"
#include "user/UserRecordCheck.h"
#include "user/UserSettingJson.h"

namespace arena {

namespace {

// Where AddLogicLevelId restarts once the table's levels are used up; the ids below it are not
// played again in the cycle.
constexpr int GuideLevelCycleStart = 5;
constexpr int NoHelmetId = 0;
constexpr int ProgressComplete = 100;

// Pins a 64-bit result to the int range, so 2147483647 + 1 stays 2147483647 instead of
// overflowing.
int ClampToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Saved counters may stand at the top of their range (an edited record); they stay there.
void Increment(int& counter) {
    counter = ClampToInt(static_cast<std::int64_t>(counter) + 1);
}

// The nickname column of the current language; the same rule names rivals in a match.
const std::string& NameByCountry(const IUserTables::NicknameRow& row) {
    const platform::Language language = GameEntry::Localization->GetLanguage();
    switch (language) {
        case platform::Language::ChineseSimplified:
            return row.CnName;
        case platform::Language::PortuguesePortugal:
            return row.PuName;
        case platform::Language::Spanish:
            return row.SbyName;
        case platform::Language::Thai:
            return row.TiName;
        case platform::Language::Vietnamese:
            return row.YnName;
        default:
            return row.EnName;
    }
}

// Builds the record entry for a skin the player has not touched yet: a default skin starts
// unlocked and complete, the other known types start locked at 0. A type outside the known range
// keeps None for both type and statue, with only the id and cost filled in.
ItemSetting ItemFromShopRow(const IUserTables::ShopSkinRow& row) {
    ItemSetting item;
    item.Id = row.Id;
    item.Cost = row.UnlockValue;
    if (row.UnlockType == static_cast<int>(UnlockType::Default)) {
        item.UnlockType = UnlockType::Default;
        item.UnlockStatue = UnlockStatue::Unlock;
        item.UnlockProgress = ProgressComplete;
    } else if (row.UnlockType >= static_cast<int>(UnlockType::GoldUnlock) &&
               row.UnlockType <= static_cast<int>(UnlockType::LevelUnlock)) {
        item.UnlockType = static_cast<UnlockType>(row.UnlockType);
        item.UnlockStatue = UnlockStatue::Lock;
        item.UnlockProgress = 0;
    }
    return item;
}

}  // namespace

// The tables are not owned, so a caller's object must outlive this component. The built-in one is
// a static shared by all components. The null checks further down matter because SetTables can
// still set a null pointer.
UserComponent::UserComponent(const IUserTables* tables) {
    static const DataTableUserTables gameTables;
    m_Tables = tables != nullptr ? tables : &gameTables;
}

std::chrono::system_clock::time_point UserComponent::Now() const {
    const auto now = m_Clock ? m_Clock() : std::chrono::system_clock::now();
    // The record stores milliseconds; stamping at that precision makes a reloaded record equal the saved one.
    return std::chrono::floor<std::chrono::milliseconds>(now);
}

void UserComponent::Init() {
    // A first run fills the record row by row; the file gets the finished record once.
    platform::SettingsStore::Batch batch(*GameEntry::Setting);
    m_Data = GetUser();
    // A repaired record is written by the save that ends Init.
    if (m_Tables != nullptr) {
        UserRecordCheck::Repair(m_Data, *m_Tables);
    }
    // These steps follow the repair because it may drop entries: a shortened skin list then no
    // longer matches the shop's count, and an emptied helmet or brick list gets its default entry
    // back.
    InitShopPlayerSkin();
    InitHelmet();
    InitBricks();
    // Must stay last: it saves unconditionally, and that save also writes what the repair,
    // InitHelmet and InitBricks changed only in memory.
    CheckPlayerIsOldLevelUp();
}

// Reads the store without touching m_Data. The fresh record serves twice: as the whole answer when
// nothing is stored, and as the base handed to the JSON reader.
UserSetting UserComponent::GetUser() const {
    const UserSetting fresh = UserSetting::Fresh(Now());
    const auto stored = GameEntry::Setting->GetJson(SettingKey);
    if (!stored) {
        return fresh;
    }
    return UserSettingFromJson(*stored, fresh);
}

// The store is updated before the event is fired, so the store already has the new record when the
// change is announced. Each call fires its own event, also inside the batch that Init opens.
void UserComponent::Save() {
    GameEntry::Setting->SetJson(SettingKey, UserSettingToJson(m_Data));
    GameEntry::Setting->Save();
    GameEntry::Event->Fire(this, std::make_unique<UserDataChangedEvent>());
}

// Levels.

int UserComponent::GetCurLogicLevelId() {
    if (m_Tables == nullptr || m_Tables->LevelCount() < 0) {
        platform::Log::Warning("The level table is not loaded; the logic level id is not checked.");
        return m_Data.LogicLevelId;
    }
    if (m_Data.LogicLevelId >= m_Tables->LevelCount() - 1) {
        AddLogicLevelId();
    }
    return m_Data.LogicLevelId;
}

// Raises both level ids, but only the logic id wraps; UILevelId keeps growing. With a LevelCount()
// of 20, 17 becomes 18, while 18 would become 19 and goes to 5 instead. The caller has to save.
int UserComponent::AddLogicLevelId() {
    Increment(m_Data.UILevelId);
    Increment(m_Data.LogicLevelId);
    if (m_Tables == nullptr || m_Tables->LevelCount() < 0) {
        platform::Log::Warning("The level table is not loaded; the logic level id is not wrapped.");
        return m_Data.LogicLevelId;
    }
    if (m_Data.LogicLevelId >= m_Tables->LevelCount() - 1) {
        m_Data.LogicLevelId = GuideLevelCycleStart;
    }
    return m_Data.LogicLevelId;
}

// Raises both ids without looking at the table; the limit is applied when GetCurLogicLevelId next
// reads the id.
void UserComponent::ResetLogicLevelIdInNormal() {
    Increment(m_Data.LogicLevelId);
    Increment(m_Data.UILevelId);
    Save();
}

void UserComponent::CompleteLevelGuide() {
    m_Data.LevelGuide = false;
    Save();
}

void UserComponent::SetOldPlayer() {
    m_Data.NewUser = false;
    Save();
}

// Gold.

void UserComponent::AddGold(int count) {
    // A negative count takes gold away but stops at zero: 50 with a count of -80 leaves 0.
    m_Data.GoldCount = std::max(0, ClampToInt(static_cast<std::int64_t>(m_Data.GoldCount) + count));
    Save();
}

// Pays in full or not at all. With 100 gold a price of 100 succeeds and leaves 0; a price of 101
// returns false, with the record neither changed nor saved.
bool UserComponent::UseGold(int count) {
    const std::int64_t left = static_cast<std::int64_t>(m_Data.GoldCount) - count;
    if (left < 0) {
        return false;
    }
    m_Data.GoldCount = ClampToInt(left);
    Save();
    return true;
}

// Castle.

void UserComponent::SetCastleLevel(int level) {
    m_Data.CastleLevel = level;
    Save();
}

// Skins in use.

void UserComponent::SetPlayerDefaultSkinId(int id) {
    m_Data.SkinID = id;
    Save();
}

void UserComponent::SetPlayerCapUseSkinID(int id) {
    // The default helmet is stored as 0, the same value that stands for wearing no helmet.
    m_Data.CapSkinID = id == UserSetting::DefaultHelmetId ? NoHelmetId : id;
    Save();
}

// The default brick id is a placeholder resolved at each read through the source, if one is set;
// the record itself keeps the placeholder.
int UserComponent::GetPlayeFoodsSkinID() const {
    if (m_Data.FoodsSkinID == UserSetting::DefaultBricksId && m_FoodsDefaultId) {
        return m_FoodsDefaultId();
    }
    return m_Data.FoodsSkinID;
}

void UserComponent::SetPlayerFoodsSkinID(int id) {
    m_Data.FoodsSkinID = id;
    Save();
}

// Up to UI level 3 computer players wear the default skin, and GetAIRandomCapSkinId leaves them
// without a helmet. The cosmetic stream is used so that drawing looks does not advance the shared
// one.
int UserComponent::GetAIPlayerRandomSkinID() const {
    if (m_Data.UILevelId <= 3) {
        return UserSetting::DefaultSkinId;
    }
    return platform::Random::Cosmetic().Range(10001, 10013);
}

int UserComponent::GetAIRandomCapSkinId() const {
    if (m_Data.UILevelId <= 3) {
        return NoHelmetId;
    }
    return platform::Random::Cosmetic().Range(12001, 12016);
}

// Helmets and bricks.

void UserComponent::InitHelmet() {
    if (m_Data.HelmetList.empty()) {
        m_Data.HelmetList = {UserSetting::DefaultHelmet()};
    }
}

// Adds the helmet as already unlocked and puts it on at once, with the same mapping of the default
// helmet to 0 as SetPlayerCapUseSkinID.
void UserComponent::UnlockHelmet(int id) {
    m_Data.HelmetList.push_back({id, UnlockType::GoldUnlock, UnlockStatue::Unlock, 0, 0});
    m_Data.CapSkinID = id == UserSetting::DefaultHelmetId ? NoHelmetId : id;
    Save();
}

void UserComponent::AddShopRandomHelmetCount() {
    Increment(m_Data.ShopRandomHelmetCount);
    Save();
}

void UserComponent::InitBricks() {
    if (m_Data.BricksList.empty()) {
        m_Data.BricksList = {UserSetting::DefaultBricks()};
    }
}

// Stores the given progress as it is, not added to the old one, and returns whether it reaches the
// maximum. At 2 of 3 the brick is listed but stays locked; at 3 of 3 it is unlocked and becomes
// the one in use. The statue is never set back to Lock, so a later call with less progress keeps
// an unlocked brick unlocked.
bool UserComponent::UnlockBricks(int id, int currentProgress, int maxProgress) {
    auto it = std::find_if(m_Data.BricksList.begin(), m_Data.BricksList.end(),
                           [id](const ItemSetting& item) { return item.Id == id; });
    if (it == m_Data.BricksList.end()) {
        m_Data.BricksList.push_back({id, UnlockType::VideoUnlock, UnlockStatue::Lock, 0, 0});
        // The push may have moved the list's storage, so the iterator is taken anew.
        it = std::prev(m_Data.BricksList.end());
    }
    it->Cost = maxProgress;
    it->UnlockProgress = currentProgress;
    bool unlocked = false;
    if (currentProgress >= maxProgress) {
        it->UnlockStatue = UnlockStatue::Unlock;
        m_Data.FoodsSkinID = id;
        unlocked = true;
    }
    Save();
    return unlocked;
}

// Shop skins.

void UserComponent::PlayerSkinInfo(std::vector<ItemSetting> list) {
    m_Data.PlayerSkinInfo = std::move(list);
    Save();
}

void UserComponent::PlayerSkinInfoItem(const ItemSetting& item) {
    auto& list = m_Data.PlayerSkinInfo;
    auto it = std::find_if(list.begin(), list.end(), [&](const ItemSetting& own) { return own.Id == item.Id; });
    // Id 0 is never treated as a match, so such an item is appended rather than replacing another.
    if (it != list.end() && it->Id != 0) {
        *it = item;
    } else {
        list.push_back(item);
    }
    Save();
}

void UserComponent::InitShopPlayerSkin() {
    if (m_Tables == nullptr) {
        platform::Log::Warning("The shop skin table is not loaded; the skin list is not checked.");
        return;
    }
    const std::vector<IUserTables::ShopSkinRow> rows = m_Tables->ShopPlayerSkinRows();
    const auto shopCount = static_cast<std::size_t>(std::count_if(
        rows.begin(), rows.end(), [](const IUserTables::ShopSkinRow& row) { return row.UseAtShop == 1; }));
    // Only the lengths are compared. A list of the expected length is left alone, which keeps the
    // unlock state and progress the player has earned.
    if (shopCount == m_Data.PlayerSkinInfo.size()) {
        return;
    }
    for (std::size_t i = 0; i < shopCount; ++i) {
        PlayerSkinInfoItem(ItemFromShopRow(rows[i]));
    }
}

// Returns a copy of the skin the progress walk now stands on, so changing it does not change the
// record; hand it to PlayerSkinInfoItem to store it. Nothing is returned once the walk has ended.
std::optional<ItemSetting> UserComponent::SkinProgressSetting() {
    Save();
    const int index = ProgressWalk();
    if (index < 0) {
        return std::nullopt;
    }
    return m_Data.PlayerSkinInfo[static_cast<std::size_t>(index)];
}

// ProgressUnlockID is a position in PlayerSkinInfo, not a skin id, and -1 means the walk is over
// for good. One call steps past at most one skin that is unlocked or of another type, then past at
// most one whose progress is full. With a locked progress skin at 100 in position 4, that skin
// turns into a video unlock and the result is 5, or -1 if the list ends there.
int UserComponent::ProgressWalk() {
    const auto inside = [this] {
        return m_Data.ProgressUnlockID >= 0 &&
               static_cast<std::size_t>(m_Data.ProgressUnlockID) < m_Data.PlayerSkinInfo.size();
    };
    if (m_Data.ProgressUnlockID == -1) {
        return -1;
    }
    if (inside()) {
        const ItemSetting& current = m_Data.PlayerSkinInfo[static_cast<std::size_t>(m_Data.ProgressUnlockID)];
        if (current.UnlockType != UnlockType::ProgressUnlock || current.UnlockStatue == UnlockStatue::Unlock) {
            m_Data.ProgressUnlockID += 1;
        }
    }
    if (inside()) {
        // A copy is edited and written back by id through PlayerSkinInfoItem, so the list entry
        // changes in one step.
        ItemSetting item = m_Data.PlayerSkinInfo[static_cast<std::size_t>(m_Data.ProgressUnlockID)];
        if (item.UnlockStatue == UnlockStatue::Lock && item.UnlockProgress == ProgressComplete) {
            item.UnlockProgress = 0;
            item.UnlockType = UnlockType::VideoUnlock;
            // The second-cost column is keyed by skin id.
            item.Cost = m_Tables != nullptr ? m_Tables->GetPlayerSkinSecondCost(item.Id) : 0;
            PlayerSkinInfoItem(item);
            m_Data.ProgressUnlockID += 1;
            Save();
        }
    }
    if (inside()) {
        return m_Data.ProgressUnlockID;
    }
    m_Data.ProgressUnlockID = -1;
    Save();
    return -1;
}

// Map rewards.

void UserComponent::AddMapReward(int id) {
    // A reward is listed once; adding it again leaves the list as it is but still saves.
    if (std::find(m_Data.MapRewards.begin(), m_Data.MapRewards.end(), id) == m_Data.MapRewards.end()) {
        m_Data.MapRewards.push_back(id);
    }
    Save();
}

// Ranking.

int UserComponent::GetRankIndex() {
    // A rank of 0 or less means none has been drawn yet. A stored rank from 1 to 5 is not redrawn
    // but raised to TopRank by SetRankIndex.
    const int rank = m_Data.Rank <= 0 ? platform::Random::Shared().Range(99990, 99999) : m_Data.Rank;
    // A read saves only what it had to draw or mend.
    if (rank != m_Data.Rank || rank < TopRank) {
        SetRankIndex(rank);
    }
    return m_Data.Rank;
}

void UserComponent::SetRankIndex(int index) {
    m_Data.Rank = std::max(index, TopRank);
    Save();
}

// A positive index improves the rank, which lowers its number: 100 with 30 gives 70. From 20 the
// same step would give -10, and SetRankIndex stores 6. A missing rank is drawn first, through
// GetRankIndex.
void UserComponent::AddRankIndex(int index) {
    SetRankIndex(ClampToInt(static_cast<std::int64_t>(GetRankIndex()) - index));
}

float UserComponent::GetRankScore() {
    // As with the rank, 0 or less means not drawn yet. The drawn score stays in m_Data, so later
    // reads agree.
    if (m_Data.RankScore <= 0) {
        m_Data.RankScore = platform::Random::Shared().Range(100000, 200000);
    }
    return static_cast<float>(m_Data.RankScore);
}

void UserComponent::SetRankScore(double score) {
    m_Data.RankScore = score;
    Save();
}

void UserComponent::AddRankScore(double score) {
    SetRankScore(static_cast<double>(GetRankScore()) + score);
}

// Lays shuffled names around the player's place, best place first, with the player third from the
// end. Reading rank and score first may draw them, and that happens even when the list comes back
// empty for want of tables.
std::vector<RankCellData> UserComponent::GetRankList() {
    const int rank = GetRankIndex();
    const float score = GetRankScore();
    std::vector<RankCellData> cells;
    if (m_Tables == nullptr) {
        platform::Log::Warning("The name table is not loaded; the rank list is empty.");
        return cells;
    }
    const std::vector<IUserTables::NicknameRow> names = m_Tables->SortRandomNickname();
    const int count = static_cast<int>(names.size());
    // Places start at 1: for a player near the top, the rows that would stand above first place are left out, so
    // the places stay unique and consecutive and the player's row keeps its own rank.
    const int first = std::clamp(count - 2 - rank, 0, count);
    cells.reserve(static_cast<std::size_t>(count - first));
    for (int i = first; i < count; ++i) {
        // k is how many places a row stands above the player. With 10 names and rank 6, first is
        // 2: row 2 has k 5 and place 1, row 7 has k 0 and is the player's at place 6, and row 9
        // has k -2 and place 8. Scores are spaced 3000 apart and shifted by at most 1500, so the
        // random part does not reorder neighbouring rows.
        const int k = count - 3 - i;
        RankCellData cell;
        cell.Nickname = NameByCountry(names[static_cast<std::size_t>(i)]);
        cell.RankIndex = rank - k;
        // Redrawn at every showing, so only a look; the stored rank and score above stay on the gameplay stream.
        cell.Score =
            k == 0 ? score
                   : score + 3000.0f * static_cast<float>(k) + platform::Random::Cosmetic().Range(-1500.0f, 1500.0f);
        cells.push_back(std::move(cell));
    }
    return cells;
}

// Championships.

void UserComponent::AddTournamentRecord(bool win) {
    const auto now = Now();
    // Counted as the tournament view will count them, so the round paid is the round shown.
    TournamentSchedule::DropOldRecords(m_Data.TournamentRecords, now, m_Data.RegisterTime);
    // A finished round stays listed until the next result, which starts a new one.
    if (m_Data.TournamentRecords.size() > 2) {
        m_Data.TournamentRecords.clear();
    }
    m_Data.TournamentRecords.push_back({now, win});
    // Reached exactly once per round, by its third result. If one of two earlier results has just
    // been dropped as old, this one is only the second and nothing is paid yet.
    if (m_Data.TournamentRecords.size() == 3) {
        m_Data.GoldCount =
            std::max(0, ClampToInt(static_cast<std::int64_t>(m_Data.GoldCount) + TournamentRecords::Rewards));
    }
    Save();
}

void UserComponent::DropOldTournamentRecords() {
    if (TournamentSchedule::DropOldRecords(m_Data.TournamentRecords, Now(), m_Data.RegisterTime)) {
        Save();
    }
}

void UserComponent::AddJoinChampGame() {
    Increment(m_Data.JoinChampCount);
    Save();
}

void UserComponent::SetLastGameIsTournament(bool value) {
    m_Data.LastGameIsTournament = value;
    Save();
}

void UserComponent::AddChampLevel() {
    Increment(m_Data.ChampLevelId);
    const int count = m_Tables != nullptr ? m_Tables->ChampionShipLevelCount() : -1;
    if (count < 0) {
        platform::Log::Warning("The championship level table is not loaded; the championship level is not wrapped.");
    } else if (m_Data.ChampLevelId >= count) {
        // Ids run from 0 to count - 1: with 10 rows, level 9 is followed by 0.
        m_Data.ChampLevelId = 0;
    }
    Save();
}

// Settings panel.

void UserComponent::SaveSoundSetting() {
    // Flips the stored switch rather than taking a value, so two calls cancel out;
    // SaveVibrateSetting works the same way.
    m_Data.OpenSound = !m_Data.OpenSound;
    Save();
}

void UserComponent::SaveVibrateSetting() {
    m_Data.OpenVibrate = !m_Data.OpenVibrate;
    Save();
}

// Decides once per record whether the level guide was already finished at the first check. The
// check flag is set either way, so finishing the guide later does not set OldVersionLevelUp.
void UserComponent::CheckPlayerIsOldLevelUp() {
    if (!m_Data.OldVersionLevelUpCheck) {
        m_Data.OldVersionLevelUpCheck = true;
        if (!m_Data.LevelGuide) {
            m_Data.OldVersionLevelUp = true;
        }
    }
    Save();
}

}  // namespace arena
