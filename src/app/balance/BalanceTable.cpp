/*
 * Lays the summaries out as fixed-width text, a heading line first and then one line per summary
 * in the order given, so any sorting must be done beforehand.
 */
#include "app/balance/BalanceTable.h"

#include <cstdio>

#include "app/balance/BalanceCsv.h"

namespace arena {

std::string FormatBalanceTable(const std::vector<LevelSummary>& summaries) {
    std::string out;
    char line[256];
    std::snprintf(line, sizeof line, "%-10s %7s %6s %6s %6s %5s %8s %8s %7s %7s\n", "level", "matches", "won%", "tied%",
                  "fail%", "none", "median s", "p90 s", "towers", "knocks");
    out += line;
    for (const LevelSummary& s : summaries) {
        // The widths must stay in step with the heading's format. They are minimums, so a longer
        // label pushes its row to the right instead of being cut. The temporary strings behind the
        // c_str() pointers live until the call ends.
        std::snprintf(line, sizeof line, "%-10s %7d %6s %6s %6s %5d %8s %8s %7s %7s\n",
                      BalanceLabel(s.Mode, s.Row).c_str(), s.Matches, FixedNumber(s.WonPercent, 1).c_str(),
                      FixedNumber(s.TiedPercent, 1).c_str(), FixedNumber(s.FailedPercent, 1).c_str(), s.NoResult,
                      FixedNumber(s.MedianSeconds, 1).c_str(), FixedNumber(s.P90Seconds, 1).c_str(),
                      FixedNumber(s.TowersBuilt, 2).c_str(), FixedNumber(s.KnockOvers, 2).c_str());
        out += line;
    }
    return out;
}

}  // namespace arena
