#pragma once

#include <cstdint>
#include <string>

namespace arena {

enum class BalanceMode { Tutorial, Level, Champ };

// One match of a balance run: which level, which seed.
struct BalanceJob {
    BalanceMode Mode = BalanceMode::Level;
    // The table row: the level row (displayed number - 1) or the championship row; 0 for the tutorial.
    int Row = 0;
    std::uint64_t Seed = 1;
};

// "tutorial", "level", "champ": the mode column of the CSV files.
const char* BalanceModeName(BalanceMode mode);
// What a player reads: "Tutorial", "Level 12" (the displayed number), "Champ 3" (the row).
std::string BalanceLabel(BalanceMode mode, int row);

}  // namespace arena
