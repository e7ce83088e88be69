#pragma once

#include <string>
#include <vector>

#include "app/balance/BalanceSummary.h"

namespace arena {

// The per-level table `arena balance` prints: aligned columns, one line per level.
std::string FormatBalanceTable(const std::vector<LevelSummary>& summaries);

}  // namespace arena
