/*
 * Checks the way from command-line words to a list of matches. BalanceArgs::Parse fills a
 * BalanceOptions, BalancePlan::Build combines it with the rows of the level and championship
 * tables into jobs, and BalancePlan::WorkerArgs turns a job into the arguments of one worker.
 * Parse sees no tables, so a level that does not exist is refused only by Build. Levels are typed
 * as displayed numbers from 1, while jobs and worker arguments carry rows from 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/balance/BalanceArgs.h"
#include "app/balance/BalancePlan.h"

namespace arena {
namespace {

struct BadArgs {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* Name;
    std::vector<std::string> Args;
    // A part of the message the user reads.
    const char* Says;
};

class BalanceArgsRefuse : public ::testing::TestWithParam<BadArgs> {};

TEST_P(BalanceArgsRefuse, WithAMessageNamingTheArgument) {
    BalanceOptions options;
    std::string error;
    EXPECT_FALSE(BalanceArgs::Parse(GetParam().Args, options, error));
    // Only a fragment is looked for, so the words around it may change freely; the full message is
    // printed when the fragment is missing.
    EXPECT_NE(error.find(GetParam().Says), std::string::npos) << error;
}

// Two cases turn on arithmetic. In "Twice", 1-3 already covers level 2, so the single 2 after it
// is a duplicate. In "SeedsPastTheLast", the base is the largest 64-bit unsigned number, which
// leaves room for one seed; a second would wrap round to 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, BalanceArgsRefuse,
    ::testing::Values(BadArgs{"Backwards", {"--levels", "5-2"}, "the range '5-2' runs backwards"},
                      BadArgs{"NoSeeds", {"--seeds", "0"}, "Seeds '0' is not a whole number of at least 1"},
                      BadArgs{"NegativeSeeds", {"--seeds", "-3"}, "Seeds '-3'"},
                      BadArgs{"LevelZero", {"--levels", "0"}, "'0' is not a displayed level number"},
                      BadArgs{"NotANumber", {"--levels", "1-x"}, "'1-x' is not a displayed level number"},
                      BadArgs{"EmptyPart", {"--levels", "1,,3"}, "'' is not a displayed level number"},
                      BadArgs{"Twice", {"--levels", "1-3,2"}, "level 2 is named twice"},
                      BadArgs{"HugeRange", {"--levels", "1-2000000000"}, "past any level table"},
                      BadArgs{"NoJobs", {"--jobs", "0"}, "Jobs '0'"},
                      BadArgs{"MissingValue", {"--levels"}, "Option '--levels' needs a value"},
                      BadArgs{"Unknown", {"--level", "3"}, "Unknown option '--level' for 'arena balance'"},
                      BadArgs{"SeedsPastTheLast",
                              {"--seed-base", "18446744073709551615", "--seeds", "2"},
                              "runs past the largest seed"},
                      BadArgs{"EmptyOut", {"--out", ""}, "'--out' needs a folder name"}),
    [](const ::testing::TestParamInfo<BadArgs>& info) { return std::string(info.param.Name); });

TEST(BalanceArgs, ReadsRangesAndListsOfDisplayedNumbersInOrder) {
    BalanceOptions options;
    std::string error;
    ASSERT_TRUE(BalanceArgs::Parse(
        {"--levels", "10,1-3,7", "--seeds", "4", "--seed-base", "100", "--pilot", "1003", "--jobs", "3", "--champ"},
        options, error))
        << error;
    // The list 10,1-3,7 comes back expanded and sorted, still as displayed numbers; the shift to
    // rows happens later, in Build.
    EXPECT_EQ(options.Levels, (std::vector<int>{1, 2, 3, 7, 10}));
    EXPECT_FALSE(options.AllLevels);
    EXPECT_TRUE(options.Champ);
    EXPECT_FALSE(options.Tutorial);
    EXPECT_EQ(options.Seeds, 4);
    EXPECT_EQ(options.SeedBase, 100u);
    EXPECT_EQ(options.Pilot, 1003);
    EXPECT_EQ(options.Jobs, 3);
}

// An empty Levels does not by itself mean every level: with --champ alone it is empty too, and
// only AllLevels tells the two apart.
TEST(BalanceArgs, NamingNothingPlaysEveryLevelButNamingChampOnlyPlaysChampionships) {
    BalanceOptions all;
    BalanceOptions champ;
    std::string error;
    ASSERT_TRUE(BalanceArgs::Parse({}, all, error));
    ASSERT_TRUE(BalanceArgs::Parse({"--champ"}, champ, error));
    EXPECT_TRUE(all.AllLevels);
    EXPECT_FALSE(champ.AllLevels);
    EXPECT_TRUE(champ.Levels.empty());
}

// The level table's rows as shipped: the tutorial (-1) and rows 0 to 47.
std::vector<int> LevelRows() {
    std::vector<int> rows{-1};
    // The bound is inclusive, giving 48 rows after the tutorial's, so the last displayed level is
    // 48.
    for (int row = 0; row <= 47; ++row) {
        rows.push_back(row);
    }
    return rows;
}

TEST(BalancePlan, RefusesALevelTheTableLacksNamingTheLevelsItHas) {
    BalanceOptions options;
    std::string error;
    // Parse accepts 47-49. As rows these are 46, 47 and 48, and the table ends at 47, so only
    // displayed level 49 is at fault in the message.
    ASSERT_TRUE(BalanceArgs::Parse({"--levels", "47-49"}, options, error));
    EXPECT_FALSE(BalancePlan::Build(options, LevelRows(), {0, 1}, error));
    EXPECT_EQ(error, "Level 49 is unknown: the level table has levels 1 to 48 (rows 0 to 47).");
}

TEST(BalancePlan, RefusesTheTutorialOrChampionshipsATableLacks) {
    BalanceOptions options;
    std::string error;
    ASSERT_TRUE(BalanceArgs::Parse({"--tutorial"}, options, error));
    EXPECT_FALSE(BalancePlan::Build(options, {0, 1}, {0}, error));
    EXPECT_NE(error.find("no tutorial row"), std::string::npos) << error;
    ASSERT_TRUE(BalanceArgs::Parse({"--champ"}, options, error));
    // The empty second list is a championship table without rows, which leaves --champ nothing to
    // play.
    EXPECT_FALSE(BalancePlan::Build(options, {0, 1}, {}, error));
    EXPECT_NE(error.find("championship table has none"), std::string::npos) << error;
}

TEST(BalancePlan, PlaysTutorialLevelsThenChampionshipsWithEverySeedAndTheRowsTheWorkersAreGiven) {
    BalanceOptions options;
    std::string error;
    ASSERT_TRUE(BalanceArgs::Parse({"--levels", "1,12", "--champ", "--tutorial", "--seeds", "2", "--seed-base", "7",
                                    "--pilot", "1002", "--assets", "somewhere"},
                                   options, error));
    const auto jobs = BalancePlan::Build(options, LevelRows(), {3, 0}, error);
    // Build's result tests false when it refuses, so the test has to stop here: the lines below
    // dereference it.
    ASSERT_TRUE(jobs) << error;
    struct Expect {
        BalanceMode Mode;
        int Row;
        std::uint64_t Seed;
        // The arguments that pick the row. The tutorial has none, so its worker is told apart by
        // the absence of --level and --champ.
        std::vector<std::string> Extra;
    };
    // Seeds change fastest: both seeds of a level come before the next level. Displayed level 12
    // becomes row 11, the championship rows given as 3, 0 come out sorted as 0, 3, and the
    // tutorial's jobs carry row 0 although its table row is -1.
    const std::vector<Expect> expected = {
        {BalanceMode::Tutorial, 0, 7, {}},
        {BalanceMode::Tutorial, 0, 8, {}},
        {BalanceMode::Level, 0, 7, {"--level", "0"}},
        {BalanceMode::Level, 0, 8, {"--level", "0"}},
        {BalanceMode::Level, 11, 7, {"--level", "11"}},
        {BalanceMode::Level, 11, 8, {"--level", "11"}},
        {BalanceMode::Champ, 0, 7, {"--champ", "0"}},
        {BalanceMode::Champ, 0, 8, {"--champ", "0"}},
        {BalanceMode::Champ, 3, 7, {"--champ", "3"}},
        {BalanceMode::Champ, 3, 8, {"--champ", "3"}},
    };
    // A shorter list must end the test here, because the loop indexes jobs by the expected count.
    ASSERT_EQ(jobs->size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const BalanceJob& job = (*jobs)[i];
        EXPECT_EQ(job.Mode, expected[i].Mode) << i;
        EXPECT_EQ(job.Row, expected[i].Row) << i;
        EXPECT_EQ(job.Seed, expected[i].Seed) << i;
        // The comparison includes the order: arguments common to all workers, then the row choice,
        // then the options passed through.
        std::vector<std::string> args = {"--headless", "--autoplay", "--matches",
                                         "1",          "--seed",     std::to_string(expected[i].Seed),
                                         "--data-dir", "D"};
        args.insert(args.end(), expected[i].Extra.begin(), expected[i].Extra.end());
        args.insert(args.end(), {"--pilot", "1002", "--assets", "somewhere"});
        EXPECT_EQ(BalancePlan::WorkerArgs(job, options, "D"), args) << i;
    }
}

TEST(BalancePlan, EveryLevelMeansEveryRowButTheTutorial) {
    BalanceOptions options;
    std::string error;
    ASSERT_TRUE(BalanceArgs::Parse({"--seeds", "1"}, options, error));
    const auto jobs = BalancePlan::Build(options, LevelRows(), {0}, error);
    ASSERT_TRUE(jobs) << error;
    // LevelRows has 49 entries, and leaving out the tutorial's -1 makes 48. The championship row
    // handed to Build adds no job, since --champ was not given.
    ASSERT_EQ(jobs->size(), 48u);
    EXPECT_EQ(jobs->front().Row, 0);
    EXPECT_EQ(jobs->back().Row, 47);
    for (const BalanceJob& job : *jobs) {
        EXPECT_EQ(job.Mode, BalanceMode::Level);
    }
}

}  // namespace
}  // namespace arena
