#pragma once

#include <string>
#include <vector>

namespace arena {

enum class ColumnType { Int, Float, Bool, String, Vector3 };

struct ColumnDef {
    std::string Name;
    ColumnType Type = ColumnType::Int;
};

// The binding column layout of one table: its own columns, from column 3 of a row on.
struct TableSchema {
    std::string Name;
    std::vector<ColumnDef> Columns;
};

// The 29 tables in load order.
const std::vector<TableSchema>& DataTableSchemas();
const TableSchema* FindDataTableSchema(const std::string& name);
// The arena layout list under Scenes/ (asset name, camps, build sites, enemy spawn points).
const TableSchema& LayoutSchema();

}  // namespace arena
