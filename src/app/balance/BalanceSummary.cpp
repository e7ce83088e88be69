/*
 * Turns a flat list of match outcomes into one set of figures per level. A first pass puts each
 * outcome into its level's group, counting results and gathering lengths and totals; a second pass
 * turns those into percentages, means and percentiles. An outcome without a result adds to the
 * match count and its own tally but to no other figure, so a level with no decided match keeps
 * zeros there.
 */
#include "app/balance/BalanceSummary.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace arena {

double MedianOf(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

double PercentileOf(std::vector<double> values, double percent) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    // Ranks count from one: 90 percent of 12 values gives ceil(10.8) = 11, so index 10. A percent
    // of 0 or below falls to the smallest value, and one above 100 is held at the largest.
    const double rank = std::ceil(percent / 100.0 * static_cast<double>(values.size()));
    const std::size_t index = rank < 1.0 ? 0 : static_cast<std::size_t>(rank) - 1;
    return values[std::min(index, values.size() - 1)];
}

std::vector<LevelSummary> SummariseOutcomes(const std::vector<MatchOutcome>& outcomes) {
    struct Group {
        LevelSummary Summary;
        std::vector<double> Seconds;
        long long Towers = 0;
        long long KnockOvers = 0;
    };
    // The ordered key sets the order of the result: first the numeric value of the mode, then the
    // row.
    std::map<std::tuple<int, int>, Group> groups;
    for (const MatchOutcome& outcome : outcomes) {
        Group& group = groups[{static_cast<int>(outcome.Job.Mode), outcome.Job.Row}];
        LevelSummary& summary = group.Summary;
        summary.Mode = outcome.Job.Mode;
        summary.Row = outcome.Job.Row;
        ++summary.Matches;
        switch (outcome.Result) {
            case MatchResult::Won:
                ++summary.Won;
                break;
            case MatchResult::Tied:
                ++summary.Tied;
                break;
            case MatchResult::Failed:
                ++summary.Failed;
                break;
            case MatchResult::NoResult:
                ++summary.NoResult;
                // Goes on to the next outcome rather than just leaving the switch, so an
                // unfinished match adds no length, towers or knock-overs.
                continue;
        }
        group.Seconds.push_back(outcome.MatchSeconds);
        group.Towers += outcome.TowersBuilt;
        group.KnockOvers += outcome.KnockOvers;
    }
    std::vector<LevelSummary> summaries;
    summaries.reserve(groups.size());
    for (auto& [key, group] : groups) {
        LevelSummary summary = group.Summary;
        const int decided = summary.Won + summary.Tied + summary.Failed;
        if (decided > 0) {
            const double n = static_cast<double>(decided);
            summary.WonPercent = 100.0 * summary.Won / n;
            summary.TiedPercent = 100.0 * summary.Tied / n;
            summary.FailedPercent = 100.0 * summary.Failed / n;
            summary.TowersBuilt = static_cast<double>(group.Towers) / n;
            summary.KnockOvers = static_cast<double>(group.KnockOvers) / n;
        }
        summary.MedianSeconds = MedianOf(group.Seconds);
        // The lengths may be moved away only here, after the median has taken its own copy.
        summary.P90Seconds = PercentileOf(std::move(group.Seconds), 90.0);
        summaries.push_back(summary);
    }
    return summaries;
}

}  // namespace arena
