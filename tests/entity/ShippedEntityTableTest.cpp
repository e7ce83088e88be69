#include <gtest/gtest.h>

#include <string>

#include "data/DREntity.h"
#include "data/DataTableExtension.h"
#include "entity/EntityTypeIds.h"
#include "platform/data/DataTableManager.h"

namespace arena {
namespace {

// The entity types the code shows by fixed id must be in the shipped table, or those shows fail silently.
TEST(ShippedEntityTableTest, HasEveryTypeTheCodeNames) {
    platform::DataTableManager tables;
    const auto result = DataTableExtension::LoadDataTable(
        tables, "Entity", std::string(ARENA_SOURCE_DIR) + "/assets/DataTables/Entity.txt");
    ASSERT_TRUE(result.Ok) << result.Message;
    const auto* table = tables.GetDataTable<DREntity>();
    ASSERT_NE(table, nullptr);
    for (int id : EntityTypeIds::Fixed) {
        EXPECT_TRUE(table->HasDataRow(id)) << id;
    }
    for (int level = 0; level <= 6; ++level) {
        EXPECT_TRUE(table->HasDataRow(EntityTypeIds::DinoBuildEffect + level)) << "build effect of level " << level;
        EXPECT_TRUE(table->HasDataRow(EntityTypeIds::DinoLevelUpEffect + level)) << "level-up effect " << level;
    }
}

}  // namespace
}  // namespace arena
