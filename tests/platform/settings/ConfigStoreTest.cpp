/*
 * Feeds tab-separated text to a config store and checks the typed reads, the error texts and the
 * all-or-nothing loading. A load reports failure through its result, while a typed read of a
 * missing or unparsable value throws ConfigError. Values are kept as text and parsed by the getter
 * that is called, so a bad value shows up only when it is read. The last test applies the same
 * reads to the config file in the source tree.
 */
#include <gtest/gtest.h>

#include <string>

#include "TempDir.h"
#include "platform/settings/ConfigStore.h"

using platform::ConfigError;
using platform::ConfigStore;

namespace {

// A row has four columns: an empty one, the key, a comment and the value. Around its four rows the
// sample mixes a byte order mark, both kinds of line ending, an empty line, a line of spaces, an
// empty comment column and a quoted number.
const char* const Sample =
    "\xEF\xBB\xBF#\tKey\tComment\tValue\r\n"
    "\r\n"
    "\tBullet.KeepTime\tseconds a bullet stays\t\"2.5\"\r\n"
    "\tChamp.AttrackPower\t\t12\r\n"
    "\tDebug.Enabled\tany case\tTRUE\r\n"
    "# a comment line\tignored\n"
    "\tGame.Title\ttext\tDino Arena\n"
    "   \n";

// Calls one getter, 0 for bool, 1 for int and otherwise float, and gives back the error text.
// Comparing that text checks both that the call threw and what it said; exceptions of other types
// pass through to the test.
std::string ErrorOf(const ConfigStore& store, std::string_view key, int which) {
    try {
        switch (which) {
            case 0:
                store.GetBool(key);
                break;
            case 1:
                store.GetInt(key);
                break;
            default:
                store.GetFloat(key);
                break;
        }
    } catch (const ConfigError& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(ConfigStore, ReadsRowsWithBomCrlfQuotesAndComments) {
    ConfigStore store;
    ASSERT_TRUE(store.LoadFromText(Sample).Ok);
    EXPECT_EQ(store.Count(), 4);
    EXPECT_FLOAT_EQ(store.GetFloat("Bullet.KeepTime"), 2.5f);
    EXPECT_EQ(store.GetInt("Champ.AttrackPower"), 12);
    EXPECT_FLOAT_EQ(store.GetFloat("Champ.AttrackPower"), 12.0f);
    EXPECT_TRUE(store.GetBool("Debug.Enabled"));
    EXPECT_EQ(store.GetString("Game.Title"), "Dino Arena");
    // The header row must count as a comment. That works only if the byte order mark is removed
    // before the first column is checked for '#'.
    EXPECT_FALSE(store.HasConfig("Key"));
}

// SetConfig accepts any text. The getters need the whole value to parse, so "1.5x" is not read as
// 1.5 and "3.0" is not an integer.
TEST(ConfigStore, MissingOrUnparsableValuesNameTheKey) {
    ConfigStore store;
    store.SetConfig("Tower.ModuleScale", "1.5x");
    store.SetConfig("Player.Count", "3.0");
    store.SetConfig("Flag", "yes");
    // Above 2147483647, the largest 32-bit int, so it is refused instead of being cut down.
    store.SetConfig("Huge", "99999999999");
    // The standard parsing functions accept "inf", so the store has to refuse it itself.
    store.SetConfig("NotFinite", "inf");
    EXPECT_EQ(ErrorOf(store, "Tower.ModuleScale", 2),
              "Config 'Tower.ModuleScale' has value '1.5x', which is not a number.");
    EXPECT_EQ(ErrorOf(store, "Player.Count", 1), "Config 'Player.Count' has value '3.0', which is not an integer.");
    EXPECT_EQ(ErrorOf(store, "Flag", 0), "Config 'Flag' has value 'yes', which is not a boolean (true or false).");
    EXPECT_EQ(ErrorOf(store, "Huge", 1), "Config 'Huge' has value '99999999999', which is not an integer.");
    EXPECT_EQ(ErrorOf(store, "NotFinite", 2), "Config 'NotFinite' has value 'inf', which is not a number.");
    EXPECT_EQ(ErrorOf(store, "Dino.MaxLevelRangeOnce", 2), "Config 'Dino.MaxLevelRangeOnce' is missing.");
    EXPECT_THROW(store.GetString("Nope"), ConfigError);
}

TEST(ConfigStore, MalformedRowsFailTheLoadNamingTheLineAndAddNothing) {
    struct Case {
        const char* Text;
        const char* Message;
    };
    const Case cases[] = {
        {"\tA\t\t1\n\tB\t2\n", "DefaultConfig:2: expected 4 tab-separated columns, found 3"},
        {"\t\tcomment\t1\n", "DefaultConfig:1: the key in column 1 is empty"},
        {"\tA\t\t1\n\n\tA\t\t2\n", "DefaultConfig:3: config 'A' is already defined"},
        {"x\tA\t\t1\n", "DefaultConfig:1: column 0 must be empty or start with '#', found 'x'"},
    };
    for (const Case& c : cases) {
        ConfigStore store;
        const platform::LoadResult result = store.LoadFromText(c.Text, "DefaultConfig");
        EXPECT_FALSE(result.Ok) << c.Text;
        EXPECT_EQ(result.Message, c.Message);
        EXPECT_EQ(store.Count(), 0) << c.Text;
    }
}

TEST(ConfigStore, LoadsAFileAndReportsAMissingOne) {
    TempDir dir;
    TempDir::Write(dir.Path() / "DefaultConfig.txt", "\tTower.LevelUpInterval\t\t0.25\n");
    ConfigStore store;
    EXPECT_TRUE(store.LoadFromFile(dir.Path() / "DefaultConfig.txt").Ok);
    EXPECT_FLOAT_EQ(store.GetFloat("Tower.LevelUpInterval"), 0.25f);
    const auto missing = store.LoadFromFile(dir.Path() / "Nope.txt");
    EXPECT_FALSE(missing.Ok);
    EXPECT_NE(missing.Message.find("Nope.txt"), std::string::npos);
}

TEST(ConfigStore, ShippedConfigHasEveryKeyTheGameReads) {
    const std::filesystem::path path = std::filesystem::path(ARENA_SOURCE_DIR) / "assets/Configs/DefaultConfig.txt";
    // Without the file the test is skipped, not failed.
    if (!std::filesystem::exists(path)) {
        GTEST_SKIP() << "no shipped config yet";
    }
    ConfigStore store;
    const auto result = store.LoadFromFile(path);
    ASSERT_TRUE(result.Ok) << result.Message;
    for (const char* key :
         {"Bullet.KeepTime", "Champ.AttrackInterval", "Champ.AttrackRange", "Champ.MoveSpeed", "Dino.MaxLevelRangeOnce",
          "Foods.MoveCannonInterval", "Foods.MoveTargetInterval", "GameFinish.CameraMoveTime", "GameFinish.TimeScale",
          "Player.LoadTowerInterval", "Tower.LevelUpInterval", "Tower.ModuleScale"}) {
        // Shows only that each key exists and reads as a number; its range is not checked.
        EXPECT_NO_THROW(store.GetFloat(key)) << key;
    }
    EXPECT_NO_THROW(store.GetInt("Champ.AttrackPower"));
}
