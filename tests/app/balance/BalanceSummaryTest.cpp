/*
 * Checks how match outcomes turn into figures and files. SummariseOutcomes groups them by mode and
 * row into one LevelSummary each, MedianOf and PercentileOf work out typical lengths, and
 * BalanceCsv writes summaries and single matches as text. Outcome makes outcomes by hand, while
 * one test reads stored reports through MatchOutcome::FromReport. The order in which matches end
 * must not show in either CSV, so two tests rearrange the outcomes before writing them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/balance/BalanceCsv.h"
#include "app/balance/BalanceSummary.h"
#include "app/balance/MatchOutcome.h"

namespace arena {
namespace {

MatchOutcome Outcome(BalanceMode mode, int row, std::uint64_t seed, MatchResult result, double seconds, int towers = 0,
                     int knockOvers = 0) {
    MatchOutcome outcome;
    outcome.Job = {mode, row, seed};
    outcome.Result = result;
    outcome.MatchSeconds = seconds;
    outcome.TowersBuilt = towers;
    outcome.KnockOvers = knockOvers;
    // Only an outcome without a result carries a problem text.
    if (result == MatchResult::NoResult) {
        outcome.Problem = "no match report (exit status 134)";
    }
    return outcome;
}

struct SummaryCase {
    const char* Name;
    std::vector<MatchOutcome> Outcomes;
    // The cases below fill these fields by position: four counts, three shares, then the two
    // lengths and the two averages. Two swapped numbers of the same type still compile, so this
    // order must be kept in step with the table.
    int Won, Tied, Failed, NoResult;
    double WonPercent, TiedPercent, FailedPercent, Median, P90, Towers, KnockOvers;
};

class SummaryOfOneLevel : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(SummaryOfOneLevel, CountsSharesAndMatchLengths) {
    const SummaryCase& c = GetParam();
    const std::vector<LevelSummary> summaries = SummariseOutcomes(c.Outcomes);
    // The outcomes of a case share one mode and row, so they form one group; the index below
    // depends on it.
    ASSERT_EQ(summaries.size(), 1u);
    const LevelSummary& s = summaries[0];
    // Matches counts the ones without a result too: "NoResultLeftOut" has 5 here, although its
    // shares are taken over 4.
    EXPECT_EQ(s.Matches, static_cast<int>(c.Outcomes.size()));
    EXPECT_EQ(s.Won, c.Won);
    EXPECT_EQ(s.Tied, c.Tied);
    EXPECT_EQ(s.Failed, c.Failed);
    EXPECT_EQ(s.NoResult, c.NoResult);
    EXPECT_NEAR(s.WonPercent, c.WonPercent, 1e-9);
    EXPECT_NEAR(s.TiedPercent, c.TiedPercent, 1e-9);
    EXPECT_NEAR(s.FailedPercent, c.FailedPercent, 1e-9);
    EXPECT_NEAR(s.MedianSeconds, c.Median, 1e-9);
    EXPECT_NEAR(s.P90Seconds, c.P90, 1e-9);
    EXPECT_NEAR(s.TowersBuilt, c.Towers, 1e-9);
    EXPECT_NEAR(s.KnockOvers, c.KnockOvers, 1e-9);
}

constexpr BalanceMode L = BalanceMode::Level;
constexpr MatchResult W = MatchResult::Won;
constexpr MatchResult T = MatchResult::Tied;
constexpr MatchResult F = MatchResult::Failed;
constexpr MatchResult X = MatchResult::NoResult;

// "NoResultLeftOut" worked through: four matches count, so 2 won make 50 % and 1 tied makes 25 %.
// Their lengths in order are 50, 100, 120 and 150, with the median halfway between 100 and 120 at
// 110 and the 90th percentile at the fourth, 150. Towers average (3 + 1 + 2 + 2) / 4 = 2; the 9 of
// the match without a result stays out.
INSTANTIATE_TEST_SUITE_P(
    Cases, SummaryOfOneLevel,
    ::testing::Values(
        SummaryCase{"OneSeed", {Outcome(L, 3, 1, W, 75.5, 2, 4)}, 1, 0, 0, 0, 100, 0, 0, 75.5, 75.5, 2, 4},
        SummaryCase{"AllTied",
                    {Outcome(L, 3, 1, T, 180), Outcome(L, 3, 2, T, 180), Outcome(L, 3, 3, T, 181)},
                    0,
                    3,
                    0,
                    0,
                    0,
                    100,
                    0,
                    180,
                    181,
                    0,
                    0},
        SummaryCase{"AllFailed",
                    {Outcome(L, 3, 1, F, 40, 1, 1), Outcome(L, 3, 2, F, 60, 2, 2)},
                    0,
                    0,
                    2,
                    0,
                    0,
                    0,
                    100,
                    50,
                    60,
                    1.5,
                    1.5},
        // Shares and figures leave out the match with no result; it is counted apart.
        SummaryCase{"NoResultLeftOut",
                    {Outcome(L, 3, 1, W, 100, 3, 0), Outcome(L, 3, 2, X, 0, 9, 9), Outcome(L, 3, 3, T, 150, 1, 2),
                     Outcome(L, 3, 4, F, 50, 2, 4), Outcome(L, 3, 5, W, 120, 2, 0)},
                    2,
                    1,
                    1,
                    1,
                    50,
                    25,
                    25,
                    110,
                    150,
                    2,
                    1.5},
        SummaryCase{
            "NothingCameToAResult", {Outcome(L, 3, 1, X, 0), Outcome(L, 3, 2, X, 0)}, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0},
        // Ten lengths out of order: the median is between the fifth and sixth, the 90th percentile is the ninth.
        SummaryCase{"TenSeeds",
                    {Outcome(L, 3, 1, W, 10), Outcome(L, 3, 2, W, 100), Outcome(L, 3, 3, W, 30),
                     Outcome(L, 3, 4, T, 90), Outcome(L, 3, 5, W, 50), Outcome(L, 3, 6, W, 60), Outcome(L, 3, 7, F, 20),
                     Outcome(L, 3, 8, W, 80), Outcome(L, 3, 9, W, 70), Outcome(L, 3, 10, W, 40)},
                    8,
                    1,
                    1,
                    0,
                    80,
                    10,
                    10,
                    55,
                    90,
                    0,
                    0}),
    [](const ::testing::TestParamInfo<SummaryCase>& info) { return std::string(info.param.Name); });

TEST(BalanceSummary, PercentilesByNearestRank) {
    // Filled from 20 down to 1, so right answers show that the functions do not need sorted input.
    const std::vector<double> twenty = [] {
        std::vector<double> v;
        for (int i = 20; i >= 1; --i) {
            v.push_back(i);
        }
        return v;
    }();
    // The rank is the percentage of the count, rounded up: 90 % of 20 is the 18th smallest. With
    // two values 1.8 rounds up to 2, giving 7. At 0 % the smallest is taken, and an empty list
    // gives 0 rather than failing.
    EXPECT_DOUBLE_EQ(PercentileOf(twenty, 90), 18);
    EXPECT_DOUBLE_EQ(PercentileOf(twenty, 100), 20);
    EXPECT_DOUBLE_EQ(PercentileOf(twenty, 0), 1);
    EXPECT_DOUBLE_EQ(PercentileOf({7, 3}, 90), 7);
    EXPECT_DOUBLE_EQ(MedianOf({5, 1, 3}), 3);
    EXPECT_DOUBLE_EQ(MedianOf({}), 0);
    EXPECT_DOUBLE_EQ(PercentileOf({}, 90), 0);
}

TEST(BalanceSummary, LevelsComeInModeAndRowOrderWhateverOrderTheMatchesEndIn) {
    std::vector<MatchOutcome> outcomes = {
        Outcome(BalanceMode::Champ, 1, 1, F, 60),
        Outcome(L, 10, 2, W, 90),
        Outcome(BalanceMode::Tutorial, 0, 1, W, 100),
        Outcome(L, 2, 1, T, 180),
        Outcome(L, 10, 1, F, 80),
        Outcome(BalanceMode::Champ, 0, 1, W, 70),
    };
    // Kept before the reversal as the text to match; it joins both CSVs, so the match rows have to
    // be put in order as well as the summaries.
    const std::string first = BalanceCsv::Levels(SummariseOutcomes(outcomes)) + BalanceCsv::Matches(outcomes);
    std::reverse(outcomes.begin(), outcomes.end());
    EXPECT_EQ(BalanceCsv::Levels(SummariseOutcomes(outcomes)) + BalanceCsv::Matches(outcomes), first);
    const std::vector<LevelSummary> summaries = SummariseOutcomes(outcomes);
    // Six outcomes make five summaries, as the two for level row 10 fall together. Row 2 comes
    // before row 10, so rows are ordered as numbers and not as text.
    ASSERT_EQ(summaries.size(), 5u);
    EXPECT_EQ(summaries[0].Mode, BalanceMode::Tutorial);
    EXPECT_EQ(summaries[1].Row, 2);
    EXPECT_EQ(summaries[2].Row, 10);
    EXPECT_EQ(summaries[2].Matches, 2);
    EXPECT_EQ(summaries[3].Mode, BalanceMode::Champ);
    EXPECT_EQ(summaries[3].Row, 0);
    EXPECT_EQ(summaries[4].Row, 1);
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::string DataDir = std::string(ARENA_SOURCE_DIR) + "/tests/app/balance/data/";

// Four real match reports (levels 1 and 2, seeds 1 and 2) summed up give the CSV kept beside them.
TEST(BalanceCsv, TwoLevelsTwoSeedsGiveTheKnownCsv) {
    std::ifstream in(DataDir + "two_levels_two_seeds.jsonl");
    ASSERT_TRUE(in);
    // Each job is paired with the next line of the report file, so this order must follow the
    // file's.
    const std::vector<BalanceJob> jobs = {{L, 0, 1}, {L, 0, 2}, {L, 1, 1}, {L, 1, 2}};
    std::vector<MatchOutcome> outcomes;
    std::string line;
    for (const BalanceJob& job : jobs) {
        ASSERT_TRUE(std::getline(in, line));
        // std::getline strips the newline, so it is put back before the report is read.
        outcomes.push_back(MatchOutcome::FromReport(job, line + "\n", 0));
        ASSERT_NE(outcomes.back().Result, MatchResult::NoResult) << outcomes.back().Problem;
    }
    // The order the workers end in is not the plan's.
    std::swap(outcomes[0], outcomes[3]);
    EXPECT_EQ(BalanceCsv::Levels(SummariseOutcomes(outcomes)), ReadFile(DataDir + "two_levels_two_seeds.csv"));
    EXPECT_EQ(BalanceCsv::Matches(outcomes), ReadFile(DataDir + "two_levels_two_seeds_matches.csv"));
}

TEST(BalanceCsv, QuotesAProblemHoldingCommasAndQuotes) {
    MatchOutcome outcome = Outcome(L, 0, 1, X, 0);
    outcome.Problem = "cannot start 'a,b': \"gone\"";
    const std::string csv = BalanceCsv::Matches({outcome});
    // The field is wrapped in quotes and each quote inside it is doubled. The three at the end are
    // the doubled quote after gone and the one that closes the field.
    EXPECT_NE(csv.find(",\"cannot start 'a,b': \"\"gone\"\"\"\n"), std::string::npos) << csv;
    // A small negative number that rounds to zero must lose its minus sign, or the CSV would show
    // "-0.0".
    EXPECT_EQ(FixedNumber(-0.0001, 1), "0.0");
    EXPECT_EQ(FixedNumber(93.915, 1), "93.9");
}

}  // namespace
}  // namespace arena
