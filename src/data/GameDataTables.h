#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/DataRowTypeRegistry.h"
#include "platform/data/DataTableLoadResult.h"

namespace platform {
class DataTableManager;
}

namespace arena {

// The game's 29 tables: their names in load order, their row classes, and loading them all from one folder.
class GameDataTables {
public:
    static constexpr std::size_t TableCount = 29;
    static const std::array<std::string_view, TableCount>& Names();

    // Every row class under its full class name ("KivSpace.DRLevel", ...).
    static const platform::DataRowTypeRegistry& RowTypes();

    // "<directory>/<Name>.txt"
    static std::string GetDataTableAsset(std::string_view directory, std::string_view name);

    // Loads every table of Names() from directory, in order, one result per table (a failure does not stop the
    // rest). Nothing is logged; see DataTableExtension::LogLoadResult.
    static std::vector<platform::DataTableLoadResult> LoadAll(platform::DataTableManager& manager,
                                                              std::string_view directory);
};

}  // namespace arena
