/*
 * Checks how tab-separated text becomes typed data tables, one table at a time and then for the
 * whole set of 29. The fixture owns a table manager and publishes it through GameEntry::DataTable,
 * because the lookups by id take no manager and read that shared pointer. Tables therefore have to
 * be loaded before they are queried. Failures are compared by exact text, in the returned result
 * and in the captured log, so a changed wording breaks tests here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/AllDataRows.h"
#include "data/DataTableExtension.h"
#include "data/GameDataTables.h"
#include "entry/GameEntry.h"
#include "platform/base/Log.h"
#include "platform/data/DataTableManager.h"

using namespace arena;
using platform::LogLevel;

namespace {

class DataTableExtensionTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameEntry::Reset();
        GameEntry::DataTable = &m_Manager;
    }
    // Runs while m_Manager is still alive, since members are destroyed only after TearDown.
    void TearDown() override { GameEntry::Reset(); }

    // A failed ASSERT returns from this helper only, so the calling test runs on without the
    // table.
    void Load(const std::string& name, const std::string& text) {
        const auto result = DataTableExtension::LoadDataTableFromText(m_Manager, name, text);
        ASSERT_TRUE(result.Ok) << result.Message;
    }

    platform::DataTableManager m_Manager;
    platform::LogCapture m_Log;
};

// Each row starts with an empty cell, then come the id, a free comment and the values; the line
// that starts with # gives no row. Ids may be zero or negative, and quotes around a text cell are
// dropped.
const char* const kLevels =
    "#\tId\tComment\tAssetName\tGameTime\tPlayerCamp1\tPlayerCamp2\tPlayerCamp3\tPlayerCamp4\tPlayerCamp5\tPlayerCamp6"
    "\tCrossbowRefreshLevel\tCrossbowId\tPropId\tFoodRefreshId\tStarRefreshCount\n"
    "\t-1\ttutorial\tLevel_Guide\t180\t1000\t1100\t0\t0\t0\t0\t2\t101\t0\t1\t30\n"
    "\t0\t\t\"Level_Arena2A\"\t150\t1000\t1001\t1002\t0\t0\t0\t2\t101\t3\t2\t46\n";

TEST_F(DataTableExtensionTest, LevelLookupsFindRowsAndReturnNothingForMissingIds) {
    Load("Level", kLevels);
    // In row 0 the cells 1 0 2 0 0 0 are the camp types and the six from 1001 on the build ids.
    // Index 2 therefore gives type 2, and index 0 gives build id 1001.
    Load("LevelCamp",
         "\t0\t\t1\t0\t2\t0\t0\t0\t1001\t1002\t1003\t0\t0\t0\n\t1001\t\t0\t2\t2\t2\t2\t0\t5\t5\t5\t5\t5\t0\n");
    Load("ChampionShipLevel", "\t0\t\tChamp_1\t120\t2\t101\t0\t3\t20\t1\t2\t0\t0\n");

    const DRLevel* tutorial = DataTableExtension::GetLevelInfoById(-1);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->AssetName(), "Level_Guide");
    EXPECT_EQ(tutorial->GameTime(), 180);
    EXPECT_EQ(tutorial->GetPlayerCamp(2), 1100);
    EXPECT_EQ(DataTableExtension::GetLevelAssetNameById(0), "Level_Arena2A");
    EXPECT_EQ(DataTableExtension::GetLevelInfoById(0)->PropId(), 3);
    EXPECT_EQ(DataTableExtension::GetLevelInfoById(5), nullptr);
    EXPECT_EQ(DataTableExtension::GetLevelAssetNameById(5), std::nullopt);

    const DRLevelCamp* camp = DataTableExtension::GetLevelCampInfoById(0);
    ASSERT_NE(camp, nullptr);
    EXPECT_EQ(camp->GetCampTypeAt(2), 2);
    EXPECT_EQ(camp->GetDinoBuildIDAt(0), 1001);
    EXPECT_EQ(DataTableExtension::GetLevelCampInfoById(1001)->GetDinoBuildID(5), 5);
    EXPECT_EQ(DataTableExtension::GetLevelCampInfoById(1), nullptr);

    const DRChampionShipLevel* champ = DataTableExtension::GetChampLevelInfoById(0);
    ASSERT_NE(champ, nullptr);
    EXPECT_EQ(champ->EnemyProduceIdCount(), 4);
    // The last four cells are 1 2 0 0. The same argument 1 gives 1 when it is a one-based id and 2
    // when it is a zero-based index.
    EXPECT_EQ(champ->GetEnemyProduceId(1), 1);
    EXPECT_EQ(champ->GetEnemyProduceIdAt(1), 2);
    EXPECT_EQ(DataTableExtension::GetChampLevelInfoById(1), nullptr);
}

TEST_F(DataTableExtensionTest, LookupsWithoutTablesReturnNothing) {
    EXPECT_EQ(DataTableExtension::GetLevelInfoById(0), nullptr);
    EXPECT_EQ(DataTableExtension::GetLevelCampInfoById(0), nullptr);
    EXPECT_EQ(DataTableExtension::GetChampLevelInfoById(0), nullptr);
    EXPECT_EQ(DataTableExtension::GetLevelAssetNameById(0), std::nullopt);
}

// The part before the underscore picks the row class and the part after it names the table. Both
// tables have a row 0, with game times 150 and 99, and neither load may overwrite the other.
TEST_F(DataTableExtensionTest, VariantNameLoadsTheRowsOfThatTableUnderTheVariant) {
    Load("Level", kLevels);
    Load("Level_Hard", "\t0\t\tLevel_Hard\t99\t1000\t0\t0\t0\t0\t0\t2\t101\t0\t1\t30\n");
    EXPECT_EQ(m_Manager.GetDataTable<DRLevel>()->GetDataRow(0)->AssetName(), "Level_Arena2A");
    const auto* hard = m_Manager.GetDataTable<DRLevel>("Hard");
    ASSERT_NE(hard, nullptr);
    EXPECT_EQ(hard->Count(), 1);
    EXPECT_EQ(hard->GetDataRow(0)->GameTime(), 99);
}

// A name may hold one underscore at most. The class name is a fixed prefix plus the first part,
// matched with case, so 'level' is not found although 'Level' is, and 'Nope_Hard' is looked up as
// 'KivSpace.DRNope' with the variant left out.
TEST_F(DataTableExtensionTest, InvalidNamesFailWithTheirExactMessages) {
    struct Case {
        const char* Name;
        const char* Message;
    };
    const Case cases[] = {
        {"Level_Hard_Extra", "Data table name is invalid."},
        {"A_B_C_D", "Data table name is invalid."},
        {"Levels", "Can not get data row type with class name 'KivSpace.DRLevels'."},
        {"level", "Can not get data row type with class name 'KivSpace.DRlevel'."},
        {"", "Can not get data row type with class name 'KivSpace.DR'."},
        {"Nope_Hard", "Can not get data row type with class name 'KivSpace.DRNope'."},
    };
    for (const auto& c : cases) {
        // The first two cases expect the same warning, so without clearing, the second could pass
        // on the first one's entry.
        m_Log.Clear();
        // No such file is created here, yet the message is about the name: the name is checked
        // before the file is read.
        const auto result = DataTableExtension::LoadDataTable(m_Manager, c.Name, "unused.txt");
        EXPECT_FALSE(result.Ok) << c.Name;
        EXPECT_EQ(result.Message, c.Message) << c.Name;
        EXPECT_TRUE(m_Log.Contains(LogLevel::Warning, c.Message)) << c.Name;
    }
    EXPECT_EQ(m_Manager.Count(), 0);
}

TEST_F(DataTableExtensionTest, LoadFromFileAndLogTheOutcome) {
    const std::string dir = ::testing::TempDir() + "/game_data_ext_test";
    std::filesystem::create_directories(dir);
    {
        // The end of this block closes and flushes both streams; without it the loads below could
        // read files that are still empty. Binary mode keeps the line ends as written on every
        // platform.
        std::ofstream out(dir + "/Foods.txt", std::ios::binary);
        out << "#\tId\tComment\tEntityId\tUsePublicMat\tModuleHeight\r\n\t1\tapple\t4001\tTrue\t0.5\r\n";
        std::ofstream bad(dir + "/Bullet.txt", std::ios::binary);
        bad << "\t3001\t\t5001\ttrue\tfast\tfalse\n";
    }
    int tag = 7;
    const auto ok = DataTableExtension::LoadDataTable(m_Manager, "Foods", dir + "/Foods.txt", &tag);
    ASSERT_TRUE(ok.Ok) << ok.Message;
    EXPECT_EQ(ok.UserData, &tag);
    DataTableExtension::LogLoadResult(ok);
    EXPECT_TRUE(m_Log.Contains(LogLevel::Info, "Load data table 'Foods' OK."));

    const auto bad = DataTableExtension::LoadDataTable(m_Manager, "Bullet", dir + "/Bullet.txt");
    EXPECT_FALSE(bad.Ok);
    EXPECT_EQ(bad.Message, "Data table 'Bullet' line 1, column 5: expected a number, found 'fast'.");
    DataTableExtension::LogLoadResult(bad);
    EXPECT_TRUE(m_Log.Contains(LogLevel::Error, "Can not load data table 'Bullet' from '" + dir +
                                                    "/Bullet.txt' with error message 'Data table 'Bullet' line 1, "
                                                    "column 5: expected a number, found 'fast'.'."));
}

TEST_F(DataTableExtensionTest, ParsersReturnValuesOrRaiseAParseError) {
    EXPECT_EQ(DataTableExtension::ParseVector3("1,2,3"), glm::vec3(1, 2, 3));
    EXPECT_EQ(DataTableExtension::ParseVector2("1,2"), glm::vec2(1, 2));
    EXPECT_EQ(DataTableExtension::ParseVector4("1,2,3,4"), glm::vec4(1, 2, 3, 4));
    // The text gives x, y, z, w while the glm constructor takes w first, so both sides are the
    // identity rotation.
    EXPECT_EQ(DataTableExtension::ParseQuaternion("0,0,0,1"), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(DataTableExtension::ParseRect("0,0,5,6"), (platform::Rect{0, 0, 5, 6}));
    EXPECT_EQ(DataTableExtension::ParseColor("1,1,1,0.5"), (platform::Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(DataTableExtension::ParseColor32("1,2,3,4"), (platform::Color32{1, 2, 3, 4}));
    try {
        (void)DataTableExtension::ParseVector3("1,x,3");
        ADD_FAILURE() << "no parse error";
    } catch (const DataValueFormatError& e) {
        EXPECT_STREQ(e.what(), "'1,x,3' is not a valid Vector3.");
    }
    EXPECT_THROW((void)DataTableExtension::ParseColor32("300,0,0,0"), std::invalid_argument);
}

struct ArrayError {
    const char* Name;
    std::function<void()> Call;
    const char* Message;
};

TEST_F(DataTableExtensionTest, PropertyArraysRaiseTheirOwnErrorTexts) {
    Load("Level", kLevels);
    Load("DinoBuildId", "\t1001\t\t1\t2\t3\t4\t5\t6\t7\n");
    // The first six flags are the camps. GetCamp(3) reads the third, TRUE, and GetCampAt(3) the
    // fourth, False, so the letter case of a flag does not matter. The last cell holds commas, not
    // tabs, and is read as one vector.
    Load("FoodsRefreshType", "\t1\t\t10\t2.5\t3\ttrue\tfalse\tTRUE\tFalse\ttrue\tfalse\ttrue\t4\t5\t1,0,2\n");
    Load("ShopPlayerSkin", "\t10001\t\t4\t0\t1\t3\t2\t25\n");
    // The rewards are 100, 10001 and 20001, and 2 1 3 are the numbers that point to them.
    // GetGet(1) is 2, and reward 2 counted from one is 10001.
    Load("LevelReward", "\t3\t\t100\t10001\t20001\t2\t1\t3\n");
    Load("FoodsRefreshId", "\t1\t\t1\t2\t3\t0\t0\t0\t0\n");
    Load("PropId", "\t1\t\t1001\t1002\t0\t0\t0\t0\n");
    Load("EnemyProduceId", "\t1\t\t1\t2\t0\t0\t0\t0\n");

    const auto& level = *m_Manager.GetDataTable<DRLevel>()->GetDataRow(0);
    const auto& dino = *m_Manager.GetDataTable<DRDinoBuildId>()->GetDataRow(1001);
    const auto& wave = *m_Manager.GetDataTable<DRFoodsRefreshType>()->GetDataRow(1);
    const auto& skin = *m_Manager.GetDataTable<DRShopPlayerSkin>()->GetDataRow(10001);
    const auto& reward = *m_Manager.GetDataTable<DRLevelReward>()->GetDataRow(3);
    const auto& foods = *m_Manager.GetDataTable<DRFoodsRefreshId>()->GetDataRow(1);
    const auto& props = *m_Manager.GetDataTable<DRPropId>()->GetDataRow(1);
    const auto& enemies = *m_Manager.GetDataTable<DREnemyProduceId>()->GetDataRow(1);

    // Counts are those of the columns, not of the filled cells: level 0 has three camps that are
    // not 0, yet it counts six.
    EXPECT_EQ(level.PlayerCampCount(), 6);
    EXPECT_EQ(level.GetPlayerCampAt(5), 0);
    EXPECT_EQ(dino.LevelCount(), 7);
    EXPECT_EQ(dino.GetLevel(7), 7);
    EXPECT_EQ(wave.CampCount(), 6);
    EXPECT_TRUE(wave.GetCamp(3));
    EXPECT_FALSE(wave.GetCampAt(3));
    EXPECT_EQ(wave.PubPos(), glm::vec3(1, 0, 2));
    EXPECT_EQ(skin.UnlockTypeCount(), 1);
    EXPECT_EQ(skin.GetUnlockType(1), 3);
    EXPECT_EQ(skin.GetUnlockValueAt(0), 2);
    EXPECT_EQ(reward.GetGet(1), 2);
    EXPECT_EQ(reward.GetReward(reward.GetGet(1)), 10001);
    EXPECT_EQ(foods.TypeCount(), 7);
    EXPECT_EQ(props.GetProp(2), 1002);
    EXPECT_EQ(enemies.GetEnemyType(2), 2);

    // The arguments lie just outside the valid range, which is 1 to the count for an id and 0 to
    // the count minus one for an index. With six camps, index 6 and id 0 fail.
    const ArrayError cases[] = {
        {"PlayerCampAt", [&] { (void)level.GetPlayerCampAt(6); }, "GetPlayerCampAt with invalid index '6'."},
        {"PlayerCamp", [&] { (void)level.GetPlayerCamp(0); }, "GetPlayerCamp with invalid id '0'."},
        {"Level", [&] { (void)dino.GetLevel(8); }, "GetLevel with invalid id '8'."},
        {"LevelAt", [&] { (void)dino.GetLevelAt(-1); }, "GetLevelAt with invalid index '-1'."},
        {"Camp", [&] { (void)wave.GetCamp(7); }, "GetCamp with invalid id '7'."},
        {"UnlockType", [&] { (void)skin.GetUnlockType(2); }, "GetUnlockType with invalid id '2'."},
        {"UnlockValueAt", [&] { (void)skin.GetUnlockValueAt(1); }, "GetUnlockValueAt with invalid index '1'."},
        {"Reward", [&] { (void)reward.GetReward(4); }, "GetReward with invalid id '4'."},
        {"GetAt", [&] { (void)reward.GetGetAt(3); }, "GetGetAt with invalid index '3'."},
        {"Type", [&] { (void)foods.GetType(8); }, "GetType with invalid id '8'."},
        {"Prop", [&] { (void)props.GetPropAt(6); }, "GetPropAt with invalid index '6'."},
        {"EnemyType", [&] { (void)enemies.GetEnemyType(0); }, "GetEnemyType with invalid id '0'."},
    };
    for (const auto& c : cases) {
        try {
            c.Call();
            // Records a failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << c.Name << " raised nothing";
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), c.Message) << c.Name;
        }
    }
}

// A new table needs its name in Names() and its class in RowTypes(), and both counts here have to
// grow with it.
TEST(GameDataTablesTest, EveryTableNameHasARegisteredRowClass) {
    ASSERT_EQ(GameDataTables::Names().size(), 29u);
    EXPECT_EQ(GameDataTables::Names().front(), "AIName");
    EXPECT_EQ(GameDataTables::Names().back(), "UIForm");
    EXPECT_EQ(GameDataTables::RowTypes().Types().size(), 29u);
    for (const auto name : GameDataTables::Names()) {
        EXPECT_NE(GameDataTables::RowTypes().Find("KivSpace.DR" + std::string(name)), nullptr) << name;
    }
    EXPECT_EQ(GameDataTables::GetDataTableAsset("assets/DataTables", "Level"), "assets/DataTables/Level.txt");
    EXPECT_EQ(GameDataTables::GetDataTableAsset("dir/", "Level"), "dir/Level.txt");
}

TEST(GameDataTablesTest, LoadAllReportsEveryTableAndGoesOnAfterAFailure) {
    const std::string dir = ::testing::TempDir() + "/game_data_partial";
    std::filesystem::create_directories(dir);
    {
        std::ofstream(dir + "/Entity.txt") << "\t10000\t\tPlayer\n";
        std::ofstream(dir + "/Sound.txt") << "\t1001\t\tClick\tx\n";
    }
    platform::DataTableManager manager;
    const auto results = GameDataTables::LoadAll(manager, dir);
    ASSERT_EQ(results.size(), 29u);
    int ok = 0;
    for (std::size_t i = 0; i < results.size(); ++i) {
        // Results keep the order of Names(), which the fixed positions below rely on: a name added
        // before Entity or Sound shifts them.
        EXPECT_EQ(results[i].Name, GameDataTables::Names()[i]);
        ok += results[i].Ok ? 1 : 0;
    }
    // Only two tables have a file, and of these only Entity parses, so the other 28 results are
    // failures.
    EXPECT_EQ(ok, 1);
    EXPECT_TRUE(results[10].Ok);  // Entity
    EXPECT_EQ(manager.GetDataTable<DREntity>()->GetDataRow(10000)->AssetName(), "Player");
    EXPECT_EQ(results[26].Message, "Data table 'Sound' line 1, column 4: expected an integer, found 'x'.");
    EXPECT_EQ(results[0].Message, "Can not read data table file '" + dir + "/AIName.txt'.");
}

}  // namespace
