#pragma once

#include <string>
#include <vector>

#include "app/balance/BalanceSummary.h"
#include "app/balance/MatchOutcome.h"

namespace arena {

// The CSV files of a balance run. Fixed number formats and no timings, so the same run writes the same bytes.
class BalanceCsv {
public:
    // One line per level: mode,row,label,matches,won,tied,failed,no_result,won_pct,tied_pct,failed_pct,
    // median_s,p90_s,towers_built,knock_overs.
    static std::string Levels(const std::vector<LevelSummary>& summaries);
    // One line per match in the order of the summaries (level, then seed): mode,row,seed,result,match_s,
    // towers_built,knock_overs,problem.
    static std::string Matches(std::vector<MatchOutcome> outcomes);
};

// `value` with `decimals` digits after the point, "-0.0" written as "0.0".
std::string FixedNumber(double value, int decimals);

}  // namespace arena
