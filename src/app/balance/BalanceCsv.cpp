/*
 * Renders a balance run as CSV text, one table with a line per summary and one with a line per
 * match. Fractions go through FixedNumber and free text through Cell, so neither can upset the
 * columns. The header strings and the joins under them list the columns separately: a new column
 * must go into the same place in both.
 */
#include "app/balance/BalanceCsv.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

namespace arena {

std::string FixedNumber(double value, int decimals) {
    char text[64];
    // snprintf never writes past the buffer; a number too long for it is cut off.
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string out = text;
    // Drops the sign when nothing but zeros is left after rounding: -0.04 with one decimal prints
    // as "-0.0" and becomes "0.0", while "-0.1" keeps its sign.
    if (out.size() > 1 && out[0] == '-' && out.find_first_not_of("-0.") == std::string::npos) {
        out.erase(0, 1);
    }
    return out;
}

namespace {

// Quotes a cell holding a comma, a quote or a line break.
std::string Cell(const std::string& text) {
    if (text.find_first_of(",\"\n\r") == std::string::npos) {
        return text;
    }
    std::string out = "\"";
    for (char c : text) {
        out += c;
        // A quote inside a quoted cell is doubled, so say "hi" is written as "say ""hi""".
        if (c == '"') {
            out += '"';
        }
    }
    return out + "\"";
}

}  // namespace

std::string BalanceCsv::Levels(const std::vector<LevelSummary>& summaries) {
    std::string out =
        "mode,row,label,matches,won,tied,failed,no_result,won_pct,tied_pct,failed_pct,median_s,p90_s,towers_built,"
        "knock_overs\n";
    for (const LevelSummary& s : summaries) {
        out += std::string(BalanceModeName(s.Mode)) + ',' + std::to_string(s.Row) + ',' +
               Cell(BalanceLabel(s.Mode, s.Row)) + ',' + std::to_string(s.Matches) + ',' + std::to_string(s.Won) + ',' +
               std::to_string(s.Tied) + ',' + std::to_string(s.Failed) + ',' + std::to_string(s.NoResult) + ',' +
               FixedNumber(s.WonPercent, 1) + ',' + FixedNumber(s.TiedPercent, 1) + ',' +
               FixedNumber(s.FailedPercent, 1) + ',' + FixedNumber(s.MedianSeconds, 1) + ',' +
               FixedNumber(s.P90Seconds, 1) + ',' + FixedNumber(s.TowersBuilt, 2) + ',' + FixedNumber(s.KnockOvers, 2) +
               '\n';
    }
    return out;
}

// Takes the outcomes by value because it sorts them; the caller's order is untouched. Rows and
// seeds compare as numbers, so row 2 comes before row 10, and modes follow their order in the
// enum.
std::string BalanceCsv::Matches(std::vector<MatchOutcome> outcomes) {
    std::sort(outcomes.begin(), outcomes.end(), [](const MatchOutcome& a, const MatchOutcome& b) {
        return std::make_tuple(static_cast<int>(a.Job.Mode), a.Job.Row, a.Job.Seed) <
               std::make_tuple(static_cast<int>(b.Job.Mode), b.Job.Row, b.Job.Seed);
    });
    std::string out = "mode,row,seed,result,match_s,towers_built,knock_overs,problem\n";
    for (const MatchOutcome& o : outcomes) {
        out += std::string(BalanceModeName(o.Job.Mode)) + ',' + std::to_string(o.Job.Row) + ',' +
               std::to_string(o.Job.Seed) + ',' + Cell(MatchResultName(o.Result)) + ',' +
               FixedNumber(o.MatchSeconds, 2) + ',' + std::to_string(o.TowersBuilt) + ',' +
               std::to_string(o.KnockOvers) + ',' + Cell(o.Problem) + '\n';
    }
    return out;
}

}  // namespace arena
