/*
 * Checks that the config values are read completely or not at all. The first test compares the
 * shipped file with the list from ConfigKeys in both directions; the others rebuild the file from
 * that list with one row changed or left out, load it into a ConfigStore and pass it to
 * ReadConfigValues. One bad row must give one problem with its key and line, and the ConfigValues
 * passed in must stay as they were.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/ConfigKeys.h"
#include "platform/settings/ConfigStore.h"

namespace arena {
namespace {

const std::string kConfigPath = std::string(ARENA_SOURCE_DIR) + "/assets/Configs/DefaultConfig.txt";

TEST(ConfigKeys, ShippedConfigReadsEveryKeyWithItsType) {
    platform::ConfigStore store;
    ASSERT_TRUE(store.LoadFromFile(kConfigPath).Ok);
    ConfigValues values;
    const std::vector<ConfigProblem> problems = ReadConfigValues(store, values);
    // The message is evaluated just when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(problems.empty()) << DescribeConfigProblem(problems.front());
    EXPECT_FLOAT_EQ(values.BulletKeepTime, 0.5f);
    EXPECT_EQ(values.ChampAttrackPower, 4);
    EXPECT_FLOAT_EQ(values.TowerModuleScale, 1.0f);
    // Every key of the file is one the game reads, and the other way round.
    std::set<std::string> listed;
    for (const ConfigKey& key : ConfigKeys()) {
        listed.insert(key.Key);
        EXPECT_NE(store.LineOf(key.Key), 0) << key.Key;
        // The pointer that fits the declared type must be set, because the value is stored through
        // it.
        EXPECT_NE(key.Type == ConfigValueType::Int ? key.IntValue != nullptr : key.FloatValue != nullptr, false)
            << key.Key;
    }
    // The set drops repeated keys and the loop found each listed key in the file. Equal counts
    // therefore mean that the file has no key the game does not read.
    EXPECT_EQ(static_cast<int>(listed.size()), store.Count());
}

struct BadConfig {
    const char* Name;
    const char* Key;
    const char* Value;  // nullptr: the row is removed
    int Line;
    const char* Message;
};

class BadConfigTest : public ::testing::TestWithParam<BadConfig> {};

// The shipped rows with one of them changed: the problem names the key and its line, and nothing is taken.
TEST_P(BadConfigTest, NamesKeyAndLineAndLeavesTheValuesAlone) {
    const BadConfig& c = GetParam();
    platform::ConfigStore shipped;
    ASSERT_TRUE(shipped.LoadFromFile(kConfigPath).Ok);
    std::string text = "#\tKey\tComment\tValue\n";
    for (const ConfigKey& key : ConfigKeys()) {
        if (std::string(key.Key) == c.Key) {
            if (c.Value != nullptr) {
                text += std::string("\t") + key.Key + "\t\t" + c.Value + "\n";
            }
            continue;
        }
        text += std::string("\t") + key.Key + "\t\t" + shipped.GetString(key.Key) + "\n";
    }
    platform::ConfigStore store;
    ASSERT_TRUE(store.LoadFromText(text, "DefaultConfig").Ok);
    ConfigValues values;
    // A mark that differs from the shipped 0.5. It must survive even when the bad key is another
    // one, which shows that good values are not taken either.
    values.BulletKeepTime = 7.0f;
    const std::vector<ConfigProblem> problems = ReadConfigValues(store, values);
    // Fatal, because the lines below read the first element.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].Key, c.Key);
    EXPECT_EQ(problems[0].Line, c.Line);
    EXPECT_EQ(DescribeConfigProblem(problems[0]), c.Message);
    EXPECT_FLOAT_EQ(values.BulletKeepTime, 7.0f);
}

INSTANTIATE_TEST_SUITE_P(
    ConfigKeys, BadConfigTest,
    ::testing::Values(
        BadConfig{"Letters", "Bullet.KeepTime", "abc", 2, "'Bullet.KeepTime' (line 2): 'abc' is not a number"},
        BadConfig{"Empty", "Tower.ModuleScale", "", 14, "'Tower.ModuleScale' (line 14): '' is not a number"},
        BadConfig{"FractionForAnInteger", "Champ.AttrackPower", "4.5", 4,
                  "'Champ.AttrackPower' (line 4): '4.5' is not an integer"},
        BadConfig{"Negative", "Bullet.KeepTime", "-1", 2,
                  "'Bullet.KeepTime' (line 2): '-1' is out of range (0 .. 60 s)"},
        BadConfig{"ZeroFlightTime", "Foods.MoveCannonInterval", "0", 8,
                  "'Foods.MoveCannonInterval' (line 8): '0' is out of range (above 0 .. 60 s)"},
        BadConfig{"Infinite", "GameFinish.TimeScale", "inf", 11,
                  "'GameFinish.TimeScale' (line 11): 'inf' is not a number"},
        BadConfig{"Missing", "Player.LoadTowerInterval", nullptr, 0,
                  "'Player.LoadTowerInterval': missing; the data must hold it"}),
    [](const ::testing::TestParamInfo<BadConfig>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace arena
