/*
 * Checks the helper that reads food rows, skin values and shuffled nicknames from the tables
 * behind GameEntry::DataTable. Each test loads the tables it needs into the fixture's manager;
 * missing data must give null, zero or an empty list, depending on the call. The shuffle draws
 * from the shared cosmetic random generator, so SetUp seeds it to make each run repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "data/AllDataRows.h"
#include "data/DataTableExtension.h"
#include "data/DataTableHelper.h"
#include "entry/GameEntry.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/data/DataTableManager.h"

using namespace arena;
using platform::LogLevel;

namespace {

class DataTableHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameEntry::Reset();
        GameEntry::DataTable = &m_Manager;
        platform::Random::Cosmetic().Seed(1234);
    }
    void TearDown() override { GameEntry::Reset(); }

    void Load(const std::string& name, const std::string& text) {
        const auto result = DataTableExtension::LoadDataTableFromText(m_Manager, name, text);
        ASSERT_TRUE(result.Ok) << result.Message;
    }

    // Ids run up from 1001, so LoadNames(2) gives rows 1001 and 1002 in that order.
    void LoadNames(int count) {
        std::string text;
        for (int i = 0; i < count; ++i) {
            const std::string n = std::to_string(1001 + i);
            text += "\t" + n + "\t\tEn" + n + "\tCn\tPu\tSby\tYn\tTi\n";
        }
        Load("AIName", text);
    }

    platform::DataTableManager m_Manager;
    platform::LogCapture m_Log;
};

TEST_F(DataTableHelperTest, FoodsRowOrNothing) {
    Load("Foods", "\t1\t\t4001\ttrue\t0.75\n");
    const DRFoods* food = DataTableHelper::GetFooodsData(1);
    ASSERT_NE(food, nullptr);
    EXPECT_EQ(food->EntityId(), 4001);
    EXPECT_TRUE(food->UsePublicMat());
    EXPECT_FLOAT_EQ(food->ModuleHeight(), 0.75f);
    EXPECT_EQ(DataTableHelper::GetFooodsData(2), nullptr);
}

TEST_F(DataTableHelperTest, SkinValuesOrZeroWithTheWarning) {
    Load("ShopPlayerSkin", "\t10001\t\t4\t0\t1\t3\t250\t25\n");
    EXPECT_EQ(DataTableHelper::GetPlayerSkinprogressAddOnce(10001), 25);
    EXPECT_EQ(DataTableHelper::GetPlayerSkinSecondCost(10001), 250);
    EXPECT_EQ(m_Log.Count("ID Isempty "), 0);

    EXPECT_EQ(DataTableHelper::GetPlayerSkinprogressAddOnce(99), 0);
    EXPECT_EQ(DataTableHelper::GetPlayerSkinSecondCost(99), 0);
    // Each failed call logs its own warning. The returned zero alone would not tell a missing skin
    // from a row that holds 0.
    EXPECT_EQ(m_Log.Count("ID Isempty "), 2);
    EXPECT_TRUE(m_Log.Contains(LogLevel::Warning, "ID Isempty "));
}

TEST_F(DataTableHelperTest, SkinWarningAlsoWithoutTheTable) {
    EXPECT_EQ(DataTableHelper::GetPlayerSkinSecondCost(10001), 0);
    EXPECT_EQ(m_Log.Count("ID Isempty "), 1);
}

TEST_F(DataTableHelperTest, NicknamesAreAShuffleOfAllRowsThatReplaysForASeed) {
    LoadNames(12);
    const auto first = DataTableHelper::SortRandomNickname();
    ASSERT_EQ(first.size(), 12u);
    std::set<int> ids;
    const auto& table = m_Manager.GetDataTable<DRAIName>()->GetAllDataRows();
    for (std::size_t i = 0; i < first.size(); ++i) {
        ids.insert(first[i]->Id());
        // The game's shuffle moves every element away from where it started.
        EXPECT_NE(first[i], table[i]) << i;
    }
    // Twelve entries with twelve different ids mean that no row was lost or doubled.
    EXPECT_EQ(ids.size(), 12u);
    // The table itself keeps its order.
    EXPECT_EQ(table.front()->Id(), 1001);

    // The first shuffle moved the generator on; seeding it again restarts the sequence, and the
    // row pointers must then match one by one.
    platform::Random::Cosmetic().Seed(1234);
    EXPECT_EQ(DataTableHelper::SortRandomNickname(), first);
}

TEST_F(DataTableHelperTest, NicknameShuffleEdgeSizes) {
    EXPECT_TRUE(DataTableHelper::SortRandomNickname().empty());  // no table
    LoadNames(2);
    // With no element allowed to stay in place, two rows have one possible order: 1001, 1002
    // becomes 1002, 1001 whatever the seed.
    const auto two = DataTableHelper::SortRandomNickname();
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0]->Id(), 1002);  // two names always swap
    EXPECT_EQ(two[1]->Id(), 1001);
}

}  // namespace
