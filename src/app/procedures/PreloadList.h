#pragma once

#include <string_view>

#include "data/GameDataTables.h"

namespace arena {

// What the preload procedure loads, in load order.
struct PreloadList {
    static constexpr std::string_view ConfigName = "DefaultConfig";
    static constexpr std::string_view DictionaryName = "Default";
    static constexpr std::string_view FontName = "TitanOne-Regular SDF";
    // The 29 tables in load order; the one list the table loader also uses.
    static const auto& DataTableNames() { return GameDataTables::Names(); }
};

}  // namespace arena
