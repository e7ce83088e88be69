/*
 * Checks how MatchOutcome::FromReport turns a balance run's output and exit status into a match
 * result, or into NoResult with a reason. Report writes the JSON line a run would print, and each
 * OutcomeCase pairs such text with the job that was asked for. One parameterised body then
 * compares the outcome with the case.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/balance/MatchOutcome.h"

namespace arena {
namespace {

// The level is 4 whatever the mode, and champLevel is 2 for Championships and null otherwise. So
// Level4 and Champ2 below match these reports, while a job for level 5 or championship 1 is
// refused.
std::string Report(const std::string& mode, const std::string& result, const std::string& extra = "") {
    return "{\"mode\":\"" + mode + "\",\"logicLevel\":4,\"champLevel\":" + (mode == "Championships" ? "2" : "null") +
           ",\"seed\":3,\"result\":\"" + result +
           "\",\"matchSeconds\":97.25,\"knockOvers\":6,\"towersBuilt\":3,\"enemiesProduced\":0" + extra + "}";
}

struct OutcomeCase {
    const char* Name;
    BalanceJob Job;
    std::string Output;
    int ExitStatus;
    MatchResult Result;
    // A part of the reason for no result.
    const char* Problem;
};

class MatchOutcomeReads : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(MatchOutcomeReads, TheResultOrWhyThereIsNone) {
    const OutcomeCase& c = GetParam();
    const MatchOutcome outcome = MatchOutcome::FromReport(c.Job, c.Output, c.ExitStatus);
    EXPECT_EQ(outcome.Result, c.Result) << outcome.Problem;
    // An empty Problem is found at position 0 of any string, so this proves something only for the
    // NoResult cases. The emptiness check below covers the others.
    EXPECT_NE(outcome.Problem.find(c.Problem), std::string::npos) << outcome.Problem;
    if (c.Result != MatchResult::NoResult) {
        EXPECT_TRUE(outcome.Problem.empty());
        // These figures repeat the literals in Report, so the two have to change together.
        EXPECT_DOUBLE_EQ(outcome.MatchSeconds, 97.25);
        EXPECT_EQ(outcome.KnockOvers, 6);
        EXPECT_EQ(outcome.TowersBuilt, 3);
    }
}

// The last 3 is the same number as the seed in Report.
const BalanceJob Level4{BalanceMode::Level, 4, 3};
const BalanceJob Champ2{BalanceMode::Champ, 2, 3};
const BalanceJob Tutorial{BalanceMode::Tutorial, 0, 3};

// A result counts only when the report and the exit status agree: Success with status 1 still
// gives NoResult. Text before the report and blank lines after it do no harm. The Tutorial job has
// row 0 and yet accepts a Guide report that says level 4, so its row is not held against the
// report.
INSTANTIATE_TEST_SUITE_P(
    Cases, MatchOutcomeReads,
    ::testing::Values(
        OutcomeCase{"Won", Level4, Report("Level", "Success") + "\n", 0, MatchResult::Won, ""},
        OutcomeCase{"Tied", Level4, Report("Level", "Tied") + "\n", 0, MatchResult::Tied, ""},
        OutcomeCase{"Failed", Level4, Report("Level", "Fail") + "\n", 0, MatchResult::Failed, ""},
        OutcomeCase{"ChampionshipRow", Champ2, Report("Championships", "Fail"), 0, MatchResult::Failed, ""},
        OutcomeCase{"TutorialIsTheGuide", Tutorial, Report("Guide", "Success"), 0, MatchResult::Won, ""},
        OutcomeCase{"ReportAfterOtherLines", Level4, "starting\n" + Report("Level", "Tied") + "\n\n", 0,
                    MatchResult::Tied, ""},
        OutcomeCase{"NeverFinished", Level4, Report("Level", "None") + "\n", 1, MatchResult::NoResult,
                    "did not finish (result None, exit status 1)"},
        OutcomeCase{"NoReport", Level4, "", 134, MatchResult::NoResult, "no match report (exit status 134)"},
        OutcomeCase{"NotJson", Level4, "{\"mode\":\n", 0, MatchResult::NoResult, "not a JSON object"},
        OutcomeCase{"WrongRow", BalanceJob{BalanceMode::Level, 5, 3}, Report("Level", "Success"), 0,
                    MatchResult::NoResult, "level row 4, not row 5"},
        OutcomeCase{"WrongMode", Level4, Report("Guide", "Success"), 0, MatchResult::NoResult,
                    "a Guide match, not the Level asked for"},
        OutcomeCase{"WrongChampRow", BalanceJob{BalanceMode::Champ, 1, 3}, Report("Championships", "Success"), 0,
                    MatchResult::NoResult, "not of championship row 1"},
        OutcomeCase{"MissingField", Level4,
                    "{\"mode\":\"Level\",\"logicLevel\":4,\"result\":\"Success\",\"matchSeconds\":1.0}", 0,
                    MatchResult::NoResult, "lacks"},
        OutcomeCase{"BadExitAfterResult", Level4, Report("Level", "Success"), 1, MatchResult::NoResult,
                    "exit status 1 after its report"}),
    [](const ::testing::TestParamInfo<OutcomeCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace arena
