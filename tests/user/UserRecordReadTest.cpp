/*
 * Checks how a user record is turned into JSON and back, and what reading does with absent,
 * mistyped or unusable data. The conversion functions are called directly where the mapping alone
 * matters, and through m_User where the store or Init takes part. One bad field does not spoil a
 * record: it gets its fresh value and a warning, while list elements of the wrong kind are
 * dropped. LogCapture is created after the record is stored and before it is read, so it holds the
 * messages of that read. The last test covers the text form of the record's times.
 */
#include <fstream>
#include <string>

#include "UserFixture.h"
#include "platform/base/Log.h"
#include "user/DateTimeText.h"
#include "user/UserSettingJson.h"

using arena::ItemSetting;
using arena::UnlockStatue;
using arena::UnlockType;
using arena::UserSetting;
using nlohmann::json;
using platform::LogCapture;

namespace {

// Builds the record for the round trip. A field added to UserSetting needs a value here that
// differs from its fresh one; otherwise the test cannot tell a field that was read from one that
// was forgotten.
UserSetting Busy(std::chrono::system_clock::time_point now) {
    UserSetting s = UserSetting::Fresh(now);
    s.LogicLevelId = 12;
    s.UILevelId = 19;
    s.MapRewards = {1, 4};
    s.CapSkinID = 12004;
    // Fresh already puts the default item at index 0, so the added helmet is at index 1, where the
    // test looks for it.
    s.HelmetList.push_back({12004, UnlockType::GoldUnlock, UnlockStatue::Unlock, 0, 0});
    s.FoodsSkinID = 20003;
    s.BricksList.push_back({20003, UnlockType::VideoUnlock, UnlockStatue::Unlock, 3, 3});
    s.SkinID = 10005;
    s.Rank = 4321;
    s.RankScore = 123456.75;
    s.ProgressUnlockID = 2;
    s.PlayerSkinInfo = {{10001, UnlockType::Default, UnlockStatue::Unlock, 0, 100},
                        {10002, UnlockType::ProgressUnlock, UnlockStatue::Lock, 100, 40}};
    s.ChampLevelId = 2;
    s.JoinChampCount = 5;
    s.LastGameIsTournament = true;
    // Times are written to the millisecond, so now must have no finer part, or the record would
    // not compare equal after reading.
    s.TournamentRecords = {{now - std::chrono::hours{30}, true}, {now, false}};
    s.GoldCount = 987;
    s.LevelIndex = 3;
    s.UILevelIndex = 4;
    s.GameCount = 6;
    s.CastleLevel = 7;
    s.ShopRandomHelmetCount = 2;
    s.OpenLuckyBoxIndex = 3;
    s.OwnerKeyCount = 1;
    s.OpenSound = false;
    s.OpenVibrate = false;
    s.NewUser = false;
    s.LevelGuide = false;
    s.OldVersionLevelUpCheck = true;
    s.OldVersionLevelUp = true;
    return s;
}

}  // namespace

TEST_F(UserFixture, EveryFieldReadsBackWhatWasWritten) {
    const UserSetting busy = Busy(m_Now);
    // Going through text and parsing it again tests what would really be stored, not just the JSON
    // objects in memory.
    const json text = json::parse(UserSettingToJson(busy).dump());
    // The fallback record is registered five hours later, so a RegisterTime that was not read
    // would show up as a difference.
    EXPECT_EQ(arena::UserSettingFromJson(text, UserSetting::Fresh(m_Now + std::chrono::hours{5})), busy);
    EXPECT_EQ(text["RegisterTime"], "2024-05-01T08:30:00.000Z");
    // Enums are stored as numbers, and 2 is GoldUnlock. Renumbering the enum would change the
    // meaning of records already saved.
    EXPECT_EQ(text["HelmetList"][1]["UnlockType"], 2);
}

TEST_F(UserFixture, MissingFieldsGetFreshValues) {
    StoreRecord({{"GoldCount", 40}, {"UILevelId", 2}});
    LogCapture log;
    const UserSetting read = m_User->GetUser();
    UserSetting expected = UserSetting::Fresh(m_Now);
    expected.GoldCount = 40;
    expected.UILevelId = 2;
    EXPECT_EQ(read, expected);
    // A missing field is normal, for instance in an older record, and so gives no warning; a wrong
    // type does.
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(UserFixture, WrongTypesAreLoggedAndReplacedByFreshValues) {
    struct Case {
        const char* Field;
        json Value;
    };
    // A number is not enough for an integer field: 1.5 has a fraction and 1e12 is too large for an
    // int. Booleans and numbers do not stand in for each other, and a text that is no date is
    // reported like a wrong type.
    const Case cases[] = {
        {"GoldCount", "lots"},
        {"GoldCount", 1.5},
        {"GoldCount", 1e12},
        {"LogicLevelId", true},
        {"OpenSound", 1},
        {"RankScore", "high"},
        {"RegisterTime", "yesterday"},
        {"RegisterTime", 12},
        {"MapRewards", {{"a", 1}}},
        {"HelmetList", 4},
        {"TournamentRecords", "none"},
        {"LastGameIsTournament", "true"},
    };
    const UserSetting fresh = UserSetting::Fresh(m_Now);
    for (const Case& c : cases) {
        LogCapture log;
        // The object holds one field; the others are missing and log nothing, so the warning must
        // come from the field under test.
        const UserSetting read = arena::UserSettingFromJson(json{{c.Field, c.Value}}, fresh);
        EXPECT_EQ(read, fresh) << c.Field << " = " << c.Value.dump();
        EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "User record field '" + std::string(c.Field) +
                                                                  "' has the wrong type; the fresh value is used."))
            << c.Field << " = " << c.Value.dump();
    }
}

TEST_F(UserFixture, BadListElementsAreDroppedAndBadItemFieldsFresh) {
    // Elements of the wrong kind, such as "two" among numbers or "junk" among objects, are
    // dropped. An object with bad fields stays and loses just those fields.
    const json record = {
        {"MapRewards", {1, "two", 3}},
        {"PlayerSkinInfo",
         {{{"Id", 10001}, {"UnlockType", 4}, {"UnlockStatue", 1}, {"Cost", 100}, {"UnlockProgress", 30}},
          "junk",
          {{"Id", 10002}, {"UnlockType", 42}, {"Cost", "cheap"}}}},
        {"TournamentRecords", {{{"Win", true}, {"MatchTime", "2024-04-30T23:59:59.5Z"}}, {{"Win", "yes"}}}},
    };
    LogCapture log;
    const UserSetting read = arena::UserSettingFromJson(record, UserSetting::Fresh(m_Now));
    EXPECT_EQ(read.MapRewards, (std::vector<int>{1, 3}));
    ASSERT_EQ(read.PlayerSkinInfo.size(), 2u);
    EXPECT_EQ(read.PlayerSkinInfo[0], (ItemSetting{10001, UnlockType::ProgressUnlock, UnlockStatue::Lock, 100, 30}));
    // 42 is no known unlock type, so it becomes None, and the cost "cheap" becomes 0. The valid Id
    // is kept.
    EXPECT_EQ(read.PlayerSkinInfo[1], (ItemSetting{10002, UnlockType::None, UnlockStatue::None, 0, 0}));
    ASSERT_EQ(read.TournamentRecords.size(), 2u);
    // A fraction of other than three digits is not what we write.
    EXPECT_EQ(read.TournamentRecords[0].MatchTime, std::chrono::system_clock::time_point{});
    // The unreadable "yes" counts as a loss, but the result itself stays in the list.
    EXPECT_FALSE(read.TournamentRecords[1].Win);
    EXPECT_TRUE(log.ContainsText("User record field 'MapRewards' has a bad element at 1; it is dropped."));
    EXPECT_TRUE(log.ContainsText("User record field 'ItemSetting.Cost' has the wrong type; the fresh value is used."));
}

TEST_F(UserFixture, UnusableStoredRecordsGiveAFreshOne) {
    // All three are valid JSON, so the store accepts them; they fail because a record has to be an
    // object.
    for (const json& stored : {json("text"), json::array({1, 2}), json(3)}) {
        StoreRecord(stored);
        LogCapture log;
        EXPECT_EQ(m_User->GetUser(), UserSetting::Fresh(m_Now)) << stored.dump();
        EXPECT_TRUE(log.ContainsText("The stored user record is not a JSON object; a fresh record is used."));
    }
}

TEST_F(UserFixture, NegativeStoredGoldIsRepaired) {
    // -30 has the right type, so the type check cannot catch it; the value itself has to be
    // corrected, and the correction saved.
    StoreRecord({{"GoldCount", -30}});
    LogCapture log;
    m_User->Init();
    EXPECT_EQ(m_User->GoldCount(), 0);
    EXPECT_EQ(ReadBackFromDisk().GoldCount, 0);
}

TEST_F(UserFixture, EmptyOrNullHelmetAndBrickListsGetTheDefaults) {
    // An empty array and null end the same way, with a list that holds just the default item.
    StoreRecord({{"HelmetList", json::array()}, {"BricksList", nullptr}});
    m_User->Init();
    EXPECT_EQ(m_User->Data().HelmetList, std::vector<ItemSetting>{UserSetting::DefaultHelmet()});
    EXPECT_EQ(m_User->Data().BricksList, std::vector<ItemSetting>{UserSetting::DefaultBricks()});
}

TEST_F(UserFixture, CorruptSettingsFileStartsAFreshUserWithoutCrashing) {
    std::filesystem::create_directories(m_Dir);
    {
        std::ofstream out(m_Dir / "settings.json", std::ios::binary);
        // Two braces are left open, as in a file whose writing was cut short, so parsing fails.
        out << "{\"Setting.User\": {\"GoldCount\": 5";
    }
    platform::SettingsStore store(m_Dir);
    LogCapture log;
    EXPECT_FALSE(store.Load());
    // Init reads through this global, so the store with the broken file must be in place before
    // the call.
    arena::GameEntry::Setting = &store;
    m_User->Init();
    EXPECT_EQ(m_User->GoldCount(), 0);
    // The damaged file is kept under a numbered name, so saving the fresh record does not destroy
    // it.
    EXPECT_TRUE(std::filesystem::exists(m_Dir / "settings.json.corrupt-1"));
}

TEST(DateTimeText, RoundTripsAndRejectsOtherText) {
    using namespace std::chrono;
    // 7 ms shows that the fraction is padded to three digits, as .007.
    const system_clock::time_point t =
        sys_days{year{1999} / 12 / 31} + hours{23} + minutes{59} + seconds{58} + milliseconds{7};
    EXPECT_EQ(arena::DateTimeToText(t), "1999-12-31T23:59:58.007Z");
    EXPECT_EQ(arena::DateTimeFromText("1999-12-31T23:59:58.007Z"), t);
    // The fraction and the Z may be left out, which reads as zero milliseconds.
    EXPECT_EQ(arena::DateTimeFromText("1999-12-31T23:59:58"), t - milliseconds{7});
    // The right shape is not enough: month 13, 30 February and hour 24 are refused rather than
    // carried over into the next unit, and text after the Z is refused too. A clock that counts
    // nanoseconds in 64 bits reaches from about 1677 to 2262, so the years 1 and 9999 lie outside
    // it.
    for (const char* bad : {"", "1999-13-01T00:00:00Z", "1999-02-30T00:00:00Z", "1999-12-31 23:59:58",
                            "1999-12-31T24:00:00", "1999-12-31T23:59:58.007Zjunk", "abcd-ef-ghTij:kl:mn",
                            // Beyond what the clock holds: converting it overflowed (found by fuzzing).
                            "9999-12-31T00:00:00Z", "0001-01-01T00:00:00Z"}) {
        EXPECT_FALSE(arena::DateTimeFromText(bad).has_value()) << bad;
    }
}
