#pragma once

#include <string>

namespace platform {

// Outcome of loading one table: what was asked for, and on failure why.
struct DataTableLoadResult {
    std::string Name;       // table name as requested ("Level", "Level_Hard")
    std::string AssetName;  // file the rows came from; empty for text given directly
    bool Ok = false;
    std::string Message;  // empty on success
    void* UserData = nullptr;
};

}  // namespace platform
