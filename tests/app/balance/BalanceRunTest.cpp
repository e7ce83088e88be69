/*
 * Starts real processes through WorkerPool::Run. The arena program plays whole sweeps whose files
 * are compared, and is also given bad arguments to refuse; small commands that hang, exit or do
 * not exist show how the pool reports trouble. RunArena wraps the pool for one process and returns
 * its output and exit status, while error text goes to a log that ReadFile reads back. The build
 * must define ARENA_PROGRAM and ARENA_SOURCE_DIR.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/balance/WorkerPool.h"

namespace arena {
namespace {

namespace fs = std::filesystem;

WorkerResult RunArena(const std::vector<std::string>& args, const fs::path& errorLog) {
    WorkerResult result;
    // One job on one worker. The callbacks hold references to locals, and the result is read
    // straight afterwards, so this relies on Run making its last callback before it returns.
    WorkerPool::Run(
        ARENA_PROGRAM, 1, 1,
        [&](std::size_t) {
            return WorkerCommand{args, errorLog.string()};
        },
        [&](std::size_t, WorkerResult r) { result = std::move(r); });
    return result;
}

// A file that cannot be opened reads as an empty string. Two missing files would therefore compare
// equal, which is why the searches for known CSV rows matter as well.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class BalanceRun : public ::testing::Test {
protected:
    void SetUp() override {
        m_Dir = fs::temp_directory_path() / ("arena-balance-test-" + std::to_string(getpid()));
        // Process ids are reused, so a folder left by an earlier run may be in the way; stale
        // files in it could pass for fresh output.
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir);
    }
    void TearDown() override { fs::remove_all(m_Dir); }
    fs::path m_Dir;
};

// The same levels and seeds give the same CSV files however many workers play them, and each match row is the
// match `arena --headless --autoplay` plays on its own for that level row and seed.
TEST_F(BalanceRun, GivesTheSameFilesWithOneOrThreeWorkersAndTheMatchesAPlayerWouldPlay) {
    // Two levels with two seeds each make four matches, with seeds 4 and 5, so three workers have
    // enough to share out.
    const std::vector<std::string> base = {"balance", "--levels", "2-3",
                                           "--seeds", "2",        "--seed-base",
                                           "4",       "--assets", std::string(ARENA_SOURCE_DIR) + "/assets"};
    std::vector<std::string> one = base;
    one.insert(one.end(), {"--jobs", "1", "--out", (m_Dir / "one").string()});
    std::vector<std::string> three = base;
    three.insert(three.end(), {"--jobs", "3", "--out", (m_Dir / "three").string()});
    const WorkerResult a = RunArena(one, m_Dir / "one.log");
    const WorkerResult b = RunArena(three, m_Dir / "three.log");
    ASSERT_EQ(a.ExitStatus, 0) << ReadFile(m_Dir / "one.log");
    ASSERT_EQ(b.ExitStatus, 0) << ReadFile(m_Dir / "three.log");
    const std::string levels = ReadFile(m_Dir / "one" / "balance.csv");
    const std::string matches = ReadFile(m_Dir / "one" / "matches.csv");
    EXPECT_EQ(ReadFile(m_Dir / "three" / "balance.csv"), levels);
    EXPECT_EQ(ReadFile(m_Dir / "three" / "matches.csv"), matches);
    EXPECT_EQ(ReadFile(m_Dir / "three" / "balance.svg"), ReadFile(m_Dir / "one" / "balance.svg"));
    // A summary row begins with mode, row, name and number of matches: displayed level 2 is row 1,
    // played with 2 seeds.
    EXPECT_NE(levels.find("\nlevel,1,Level 2,2,"), std::string::npos) << levels;
    EXPECT_NE(levels.find("\nlevel,2,Level 3,2,"), std::string::npos) << levels;
    // The printed table has a line per level.
    EXPECT_NE(a.Output.find("Level 2 "), std::string::npos) << a.Output;
    EXPECT_NE(a.Output.find("Level 3 "), std::string::npos) << a.Output;
    EXPECT_FALSE(fs::exists(m_Dir / "one" / "failed"));

    // Level 3 is row 2; the second seed is 5.
    fs::create_directories(m_Dir / "single");
    const WorkerResult single =
        RunArena({"--headless", "--autoplay", "--matches", "1", "--seed", "5", "--level", "2", "--data-dir",
                  (m_Dir / "single").string(), "--assets", std::string(ARENA_SOURCE_DIR) + "/assets"},
                 m_Dir / "single.log");
    ASSERT_EQ(single.ExitStatus, 0);
    const std::string report = single.Output;
    // Cuts a value out of the report text without parsing it. The 3 skips the two quotes and the
    // colon, and the value runs up to the next ',' or '}'. This needs no space after the colon and
    // no comma within the value; a string keeps its quotes, hence the escaped quotes in the
    // comparisons below.
    auto field = [&report](const std::string& key) {
        const std::size_t at = report.find("\"" + key + "\":");
        const std::size_t from = at + key.size() + 3;
        return report.substr(from, report.find_first_of(",}", from) - from);
    };
    const std::string result = field("result");
    const std::string name = result == "\"Success\"" ? "won" : result == "\"Tied\"" ? "tied" : "failed";
    std::ostringstream row;
    // A match row begins with mode, row, seed, result and length, with the length copied digit for
    // digit from the report. The newline put before it in the search ties the match to the start
    // of a line.
    row << "level,2,5," << name << ',' << field("matchSeconds");
    const std::string expected = row.str();
    const std::size_t at = matches.find("\n" + expected);
    ASSERT_NE(at, std::string::npos) << expected << "\n" << matches;
    // The two counts are followed by a last column that is empty, as a match with a result has no
    // problem to tell.
    EXPECT_NE(matches.find("," + field("towersBuilt") + "," + field("knockOvers") + ",\n", at + 1), std::string::npos)
        << matches;
}

// A stuck worker is stopped and named, and the others still end normally.
TEST(WorkerPool, StopsAWorkerPastItsPatienceAndReadsTheOthers) {
    // Sized beforehand and filled by index, because the second worker ends long before the first
    // is given up after 0.5 seconds.
    std::vector<WorkerResult> results(2);
    WorkerPool::Run(
        "/bin/sh", 2, 2,
        [](std::size_t index) {
            // With exec the sleep takes over the shell's own process, so killing that process ends
            // the sleep too and leaves no child behind.
            return WorkerCommand{{"-c", index == 0 ? "exec sleep 1000" : "echo done; exit 3"}, ""};
        },
        [&](std::size_t index, WorkerResult result) { results[index] = std::move(result); }, 0.5);
    // A worker ended by a signal is reported the way shells do it, as 128 plus the signal's
    // number; 9 is SIGKILL, which a process cannot ignore.
    EXPECT_EQ(results[0].ExitStatus, 128 + 9);
    EXPECT_NE(results[0].Problem.find("did not end within"), std::string::npos) << results[0].Problem;
    EXPECT_EQ(results[1].Output, "done\n");
    EXPECT_EQ(results[1].ExitStatus, 3);
    // A nonzero exit status alone is no problem to the pool; judging it is left to the caller.
    EXPECT_TRUE(results[1].Problem.empty());
}

TEST(WorkerPool, AProgramThatCannotStartIsReportedNotWaitedFor) {
    WorkerResult result;
    WorkerPool::Run(
        "/no/such/program", 1, 1,
        [](std::size_t) {
            return WorkerCommand{{}, ""};
        },
        [&](std::size_t, WorkerResult r) { result = std::move(r); });
    // An exit status lies between 0 and 255, so -1 cannot be confused with one from a program that
    // did run.
    EXPECT_EQ(result.ExitStatus, -1);
    EXPECT_NE(result.Problem.find("cannot start '/no/such/program'"), std::string::npos) << result.Problem;
}

struct Refused {
    const char* Name;
    std::vector<std::string> Args;
    const char* Says;
};

class BalanceRunRefuses : public ::testing::TestWithParam<Refused> {};

TEST_P(BalanceRunRefuses, ABadArgumentBeforePlayingAnything) {
    const fs::path log = fs::temp_directory_path() / ("arena-balance-refused-" + std::to_string(getpid()) + ".log");
    std::vector<std::string> args = {"balance"};
    args.insert(args.end(), GetParam().Args.begin(), GetParam().Args.end());
    // The folder named here must not exist afterwards, which shows that the refusal came before
    // any output was written.
    args.insert(args.end(), {"--out", (fs::temp_directory_path() / "arena-balance-refused-never").string()});
    const WorkerResult result = RunArena(args, log);
    const std::string err = ReadFile(log);
    fs::remove(log);
    EXPECT_EQ(result.ExitStatus, 2);
    EXPECT_NE(err.find(GetParam().Says), std::string::npos) << err;
    EXPECT_NE(err.find("usage: arena balance"), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(fs::temp_directory_path() / "arena-balance-refused-never"));
}

// In "UnknownLevel" level 3 exists and 99 does not: one unknown level refuses the whole run, and
// level 3 is not played first.
INSTANTIATE_TEST_SUITE_P(
    Cases, BalanceRunRefuses,
    ::testing::Values(Refused{"Backwards", {"--levels", "5-2"}, "arena: Levels '5-2': the range '5-2' runs backwards"},
                      Refused{"NoSeeds", {"--seeds", "0"}, "arena: Seeds '0' is not a whole number of at least 1."},
                      Refused{"UnknownLevel", {"--levels", "3,99"}, "arena: Level 99 is unknown: the level table"}),
    [](const ::testing::TestParamInfo<Refused>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace arena
