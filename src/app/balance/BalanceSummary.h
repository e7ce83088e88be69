#pragma once

#include <vector>

#include "app/balance/BalanceJob.h"
#include "app/balance/MatchOutcome.h"

namespace arena {

// One level's matches summed up. Shares and figures are over the matches that came to a result; the ones that
// did not are counted apart.
struct LevelSummary {
    BalanceMode Mode = BalanceMode::Level;
    int Row = 0;
    int Matches = 0;
    int Won = 0;
    int Tied = 0;
    int Failed = 0;
    int NoResult = 0;
    // Shares of the matches with a result. [Units: %]
    double WonPercent = 0.0;
    double TiedPercent = 0.0;
    double FailedPercent = 0.0;
    // Median and 90th percentile (nearest rank) of the match length. [Units: s]
    double MedianSeconds = 0.0;
    double P90Seconds = 0.0;
    // Means per match.
    double TowersBuilt = 0.0;
    double KnockOvers = 0.0;
};

// Groups outcomes by level, in the order tutorial, levels by row, championships by row; the order the outcomes
// arrive in does not matter.
std::vector<LevelSummary> SummariseOutcomes(const std::vector<MatchOutcome>& outcomes);

// The median of `values` (the mean of the middle two for an even count); 0 for none.
double MedianOf(std::vector<double> values);
// The nearest-rank percentile: the smallest value with at least `percent` of the values at or below it; 0 for none.
double PercentileOf(std::vector<double> values, double percent);

}  // namespace arena
