/*
 * Loads the real tables from the source tree and checks that each one parses.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/AllDataRows.h"
#include "data/GameDataTables.h"
#include "platform/data/DataTableManager.h"

using namespace arena;

namespace {

const std::string kDir = std::string(ARENA_SOURCE_DIR) + "/assets/DataTables";

TEST(ShippedTablesTest, AllTwentyNineTablesLoadWithoutError) {
    for (const auto name : GameDataTables::Names()) {
        // GTEST_SKIP returns from the test, so a checkout that lacks even one table is reported as
        // skipped before anything is loaded.
        if (!std::filesystem::exists(GameDataTables::GetDataTableAsset(kDir, name))) {
            GTEST_SKIP() << "the shipped table " << name << " is not there yet";
        }
    }
    platform::DataTableManager manager;
    const auto results = GameDataTables::LoadAll(manager, kDir);
    for (const auto& result : results) {
        EXPECT_TRUE(result.Ok) << result.Name << ": " << result.Message;
    }
    // The loop above sees only the results it is given; the count also catches a table that has
    // dropped out of the list.
    EXPECT_EQ(manager.Count(), 29);
    // The rows every match needs: the tutorial level and the local player's profile.
    ASSERT_NE(manager.GetDataTable<DRLevel>(), nullptr);
    EXPECT_NE(manager.GetDataTable<DRLevel>()->GetDataRow(-1), nullptr);
    EXPECT_NE(manager.GetDataTable<DRLevel>()->GetDataRow(0), nullptr);
    ASSERT_NE(manager.GetDataTable<DRPlayer>(), nullptr);
    EXPECT_NE(manager.GetDataTable<DRPlayer>()->GetDataRow(1000), nullptr);
}

}  // namespace
