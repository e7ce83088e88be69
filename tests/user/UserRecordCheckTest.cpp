/*
 * Checks that ids in a stored user record which have no row in the game's tables are replaced or
 * dropped when the component loads it, and that counters at the top of their range do not
 * overflow. IdTables supplies the row ids, and the fixture builds its component on them. The
 * repair cases store a record, run Init, and look at the result in memory, in the log and on disk.
 * One test calls Repair directly to see its return value, and also shows that ids of tables that
 * are not loaded are left alone.
 */
#include <climits>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "UserFixture.h"
#include "platform/base/Log.h"
#include "user/UserRecordCheck.h"

using arena::ItemSetting;
using arena::UnlockStatue;
using arena::UnlockType;
using arena::UserSetting;
using IdTable = arena::IUserTables::IdTable;

namespace {

// The fixture's tables plus the ids of each table the record refers to.
class IdTables : public FakeUserTables {
public:
    // -1 is listed as a level because a new player's record holds it before the first level;
    // without it a fresh record would count as broken.
    std::map<IdTable, std::vector<int>> Ids = {
        {IdTable::Level, {-1, 0, 1, 2, 3, 4, 5, 6, 7}}, {IdTable::ChampionShipLevel, {0, 1, 2}},
        {IdTable::Foods, {20001, 20002, 20003}},        {IdTable::PlayerSkin, {10001, 10002, 10003}},
        {IdTable::Helmet, {12000, 12001, 12002}},       {IdTable::MapRewardBox, {1, 2, 3}},
    };
    // A table missing from Ids gives no value at all, which is different from an empty list: an
    // empty list would say that no id is valid.
    std::optional<std::vector<int>> RowIds(IdTable table) const override {
        const auto it = Ids.find(table);
        return it == Ids.end() ? std::nullopt : std::optional<std::vector<int>>(it->second);
    }
};

class UserRecordCheckFixture : public UserFixture {
protected:
    // The base SetUp must run first, since it prepares what the new component works with. The
    // component made here replaces the base's own, so its clock has to be set and the global
    // pointer moved to it.
    void SetUp() override {
        UserFixture::SetUp();
        m_User = std::make_unique<arena::UserComponent>(&m_IdTables);
        m_User->SetClock([this] { return m_Now; });
        arena::GameEntry::User = m_User.get();
    }

    IdTables m_IdTables;
};

}  // namespace

TEST_F(UserRecordCheckFixture, BadIdsAreReplacedLoggedAndSaved) {
    struct Case {
        std::string Name;
        nlohmann::json Record;
        // Called twice for each case, on the record in memory and on the one read back from disk,
        // so it must hold for both.
        std::function<void(const UserSetting&)> Expect;
        std::string Log;
    };
    // Ids above a table fall back to its last row (4000 to 7, 99 to 2), while unknown skins go
    // back to the default, or to 0 for the helmet. Fields that a record leaves out take fresh
    // values.
    const std::vector<Case> cases = {
        {"negative level after the tutorial",
         {{"LogicLevelId", -5}, {"UILevelId", 12}, {"LevelGuide", false}},
         [](const UserSetting& s) {
             // With the tutorial done the level becomes 0, not -1, which stands for the time
             // before the first level. The level number shown to the player is kept.
             EXPECT_EQ(s.LogicLevelId, 0);
             EXPECT_EQ(s.UILevelId, 12);
         },
         "User record field 'LogicLevelId' holds -5, which the Level table does not have; 0 is used."},
        {"negative level before the tutorial",
         {{"LogicLevelId", -5}, {"LevelGuide", true}},
         [](const UserSetting& s) { EXPECT_EQ(s.LogicLevelId, -1); },
         "User record field 'LogicLevelId' holds -5, which the Level table does not have; -1 is used."},
        {"level far above the table",
         {{"LogicLevelId", 4000}, {"LevelGuide", false}},
         [](const UserSetting& s) { EXPECT_EQ(s.LogicLevelId, 7); },
         "'LogicLevelId' holds 4000"},
        {"tournament level that does not exist",
         {{"ChampLevelId", 99}},
         [](const UserSetting& s) { EXPECT_EQ(s.ChampLevelId, 2); },
         "User record field 'ChampLevelId' holds 99, which the ChampionShipLevel table does not have; 2 is used."},
        {"food skin that does not exist",
         {{"FoodsSkinID", 777}},
         [](const UserSetting& s) { EXPECT_EQ(s.FoodsSkinID, 20002); },
         "User record field 'FoodsSkinID' holds 777, which the Foods table does not have; 20002 is used."},
        {"player skin that does not exist",
         {{"SkinID", 1}},
         [](const UserSetting& s) { EXPECT_EQ(s.SkinID, 10001); },
         "'SkinID' holds 1"},
        {"helmet in use that does not exist",
         {{"CapSkinID", 13000}},
         [](const UserSetting& s) { EXPECT_EQ(s.CapSkinID, 0); },
         "'CapSkinID' holds 13000"},
        {"owned items and map rewards without rows",
         {{"MapRewards", {1, 50, 3}},
          {"BricksList", {{{"Id", 20002}, {"UnlockStatue", 2}}, {{"Id", 5}, {"UnlockStatue", 2}}}},
          {"HelmetList", {{{"Id", 12000}, {"UnlockStatue", 2}}, {{"Id", -3}, {"UnlockStatue", 2}}}}},
         [](const UserSetting& s) {
             // Just the unknown id goes; the others keep their order.
             EXPECT_EQ(s.MapRewards, (std::vector<int>{1, 3}));
             ASSERT_EQ(s.BricksList.size(), 1u);
             EXPECT_EQ(s.BricksList[0].Id, 20002);
             ASSERT_EQ(s.HelmetList.size(), 1u);
             EXPECT_EQ(s.HelmetList[0].Id, 12000);
         },
         "User record field 'MapRewards' holds id 50, which the MapRewardBox table does not have; it is dropped."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StoreRecord(c.Record);
        // Created anew for each case, so a message from an earlier case cannot satisfy the check
        // below.
        platform::LogCapture log;
        auto user = std::make_unique<arena::UserComponent>(&m_IdTables);
        user->SetClock([this] { return m_Now; });
        user->Init();
        c.Expect(user->Data());
        EXPECT_TRUE(log.ContainsText(c.Log));
        // The repaired record is the one the next run reads.
        const UserSetting onDisk = ReadBackFromDisk();
        c.Expect(onDisk);
    }
}

TEST_F(UserRecordCheckFixture, ValidRecordIsLeftAsItIsAndUncheckedTablesAreSkipped) {
    UserSetting record = UserSetting::Fresh(m_Now);
    // 7 and 2 are the last ids of their tables, so this also tests that the upper limit itself is
    // accepted.
    record.LogicLevelId = 7;
    record.ChampLevelId = 2;
    record.FoodsSkinID = 20003;
    record.CapSkinID = 12002;
    record.MapRewards = {2};
    const UserSetting before = record;
    platform::LogCapture log;
    // False says that nothing was changed; the record and the empty log confirm it.
    EXPECT_FALSE(arena::UserRecordCheck::Repair(record, m_IdTables));
    EXPECT_EQ(record, before);
    EXPECT_TRUE(log.Entries().empty());

    // Tables that are not loaded say nothing about the ids that refer to them.
    FakeUserTables unloaded;
    record.LogicLevelId = -5;
    EXPECT_FALSE(arena::UserRecordCheck::Repair(record, unloaded));
    EXPECT_EQ(record.LogicLevelId, -5);
}

TEST_F(UserRecordCheckFixture, RepairedLevelIsPlayableAndAdvances) {
    // The lock-out: a level id without a row was played (and tied) for ever.
    StoreRecord({{"LogicLevelId", -5}, {"UILevelId", 30}, {"LevelGuide", false}});
    m_User->Init();
    EXPECT_EQ(m_User->GetCurLogicLevelId(), 0);
    // Advancing works again from the repaired id: -5 became 0, and the next step is 1.
    EXPECT_EQ(m_User->AddLogicLevelId(), 1);
}

TEST_F(UserFixture, CountersAtTheTopOfTheirRangeSaturate) {
    m_Tables.Levels = 40;
    // With this many rows the last id is INT_MAX - 1, so the stored INT_MAX is already past the
    // end, and adding 1 to it would overflow.
    m_Tables.ChampLevels = INT_MAX;
    StoreRecord({{"LogicLevelId", 3},
                 {"UILevelId", INT_MAX},
                 {"JoinChampCount", INT_MAX},
                 {"ChampLevelId", INT_MAX},
                 {"LevelGuide", false}});
    m_User->Init();
    // The two level counters are limited separately: the logic id still moves from 3 to 4 while
    // UILevelId stays at its maximum.
    EXPECT_EQ(m_User->AddLogicLevelId(), 4);
    EXPECT_EQ(m_User->GetUILevelId(), INT_MAX);
    // The tutorial's step raises UILevelId by its own path, so that path needs the same limit.
    m_User->ResetLogicLevelIdInNormal();
    EXPECT_EQ(m_User->GetUILevelId(), INT_MAX);
    m_User->AddJoinChampGame();
    EXPECT_EQ(m_User->GetJoinCampCount(), INT_MAX);
    // Past the table's rows it starts over rather than wrapping round to a negative id.
    m_User->AddChampLevel();
    EXPECT_EQ(m_User->GetChampLevelId(), 0);
    EXPECT_EQ(ReadBackFromDisk().UILevelId, INT_MAX);
}
