#pragma once

#include <string>
#include <vector>

#include "app/balance/BalanceOptions.h"

namespace arena {

// `arena balance [--levels LIST] [--champ] [--tutorial] [--seeds N] [--seed-base S] [--pilot PLAYER_ID] [--jobs N]
// [--out DIR] [--assets DIR]`. Refuses a bad argument with a message naming it; whether the levels exist is checked
// against the tables later (BalancePlan).
class BalanceArgs {
public:
    static bool Parse(const std::vector<std::string>& args, BalanceOptions& options, std::string& error);
    // "1-47", "5", "1,3,10-12": displayed level numbers, ascending within a range, each named once.
    static bool ParseLevelList(const std::string& text, std::vector<int>& levels, std::string& error);
    static const char* Usage();
    static const char* Options();
};

}  // namespace arena
