#pragma once

#include <string>
#include <vector>

namespace platform {

// One entity group as the game configures it at start-up.
struct EntityGroupSettings {
    std::string Name;
    int InstanceCapacity = 64;  // hidden instances kept for reuse [Limit: >= 0] [Units: instances]
    int Priority = 0;
};

// Reads a group list from JSON: [{"name": "Player", "instanceCapacity": 8, "priority": 0}, ...]; the numbers
// are optional. On any problem returns false and appends messages naming the source and the entry; `out`
// then holds the entries that were valid.
bool ParseEntityGroupSettings(const std::string& text, const std::string& source, std::vector<EntityGroupSettings>& out,
                              std::vector<std::string>& errors);

}  // namespace platform
