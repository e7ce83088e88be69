#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace arena {

// What `arena balance` was asked to play and where to write it.
struct BalanceOptions {
    bool Help = false;
    // Displayed level numbers: 1 is the level row 0 (what `--level 0` plays).
    std::vector<int> Levels;
    // No level, championship or tutorial was named: every level row of the table.
    bool AllLevels = false;
    // Every championship row.
    bool Champ = false;
    // A fresh player's first match.
    bool Tutorial = false;
    // Seeds `SeedBase` .. `SeedBase + Seeds - 1` for every level. [Limit: >= 1]
    int Seeds = 20;
    std::uint64_t SeedBase = 1;
    // The Player row the pilot decides by; none leaves the autoplay's own default.
    std::optional<int> Pilot;
    // Worker processes at once; 0 means one per core. [Limit: >= 0]
    int Jobs = 0;
    std::string OutDir = "balance-out";
    // Empty: the default asset root.
    std::string AssetsDir;
};

}  // namespace arena
