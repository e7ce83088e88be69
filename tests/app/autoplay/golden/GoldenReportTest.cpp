/*
 * Runs the built program once per case in a child process, parses the single report it prints and
 * compares it with the JSON file of the same name. When regenerating, the file is written instead
 * and nothing is compared. The list of cases serves both tests: one goes from case to file, the
 * other from file to case, so neither can be left without its partner.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "JsonDiff.h"

// Each case runs the built program the way a user does and compares its report with the one kept beside this file.
// With ARENA_REGEN_GOLDEN=1 in the environment the cases write today's reports instead (scripts/regen-golden.sh).

namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

struct GoldenCase {
    // Serves as test name and as file name without ".json", so it may hold only letters, digits
    // and underscores. Renaming a case means renaming its file too.
    std::string Name;
    // After `arena --headless --autoplay --matches 1 --assets ... --data-dir <fresh folder>`.
    std::vector<std::string> Args;
};

// The test name shows the case, not the bytes of the struct, so it is the same in every build.
void PrintTo(const GoldenCase& c, std::ostream* os) {
    *os << c.Name;
}

const std::vector<GoldenCase>& Cases() {
    static const std::vector<GoldenCase> cases = {
        // A fresh data folder's first match is the tutorial.
        {"tutorial", {"--seed", "1"}},
        {"level_02", {"--seed", "3", "--level", "2"}},
        // Six camps: the busiest match, with knock-overs and tower fire.
        {"level_23", {"--seed", "5", "--level", "23"}},
        {"level_46", {"--seed", "7", "--level", "46"}},
        {"champ_1", {"--seed", "2", "--champ", "1"}},
        {"champ_8", {"--seed", "9", "--champ", "8"}},
    };
    return cases;
}

fs::path GoldenDir() {
    return fs::path(ARENA_SOURCE_DIR) / "tests" / "app" / "autoplay" / "golden";
}

bool Regenerating() {
    // Only the exact value "1" switches regeneration on; unset, empty or "true" all leave the
    // cases comparing.
    const char* value = std::getenv("ARENA_REGEN_GOLDEN");
    return value != nullptr && std::string(value) == "1";
}

struct ProgramRun {
    // Stays -1 when the pipe or the fork fails, and is -1 as well when the program was ended by a
    // signal. Exit code 127 means that the folder change or the start of the program failed.
    int Status = -1;
    std::string Out;
};

// Runs the program from the source folder with standard output captured and the log discarded.
ProgramRun RunProgram(const std::vector<std::string>& argv) {
    ProgramRun run;
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        return run;
    }
    const std::string sourceDir = ARENA_SOURCE_DIR;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDERR_FILENO);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        std::vector<char*> args;
        for (const std::string& arg : argv) {
            args.push_back(const_cast<char*>(arg.c_str()));
        }
        // execv finds the end of the arguments by this null pointer. The other pointers lead into
        // argv, which outlives the call.
        args.push_back(nullptr);
        if (::chdir(sourceDir.c_str()) == 0) {
            ::execv(args[0], args.data());
        }
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    if (pid < 0) {
        ::close(pipeEnds[0]);
        return run;
    }
    char buffer[4096];
    // Reads until 0, the end of the stream, which comes only once every write end is closed; that
    // is why the parent closes its own before this loop. A read broken off by a signal is tried
    // again, any other error ends it.
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
        if (n > 0) {
            run.Out.append(buffer, static_cast<std::size_t>(n));
        } else if (errno != EINTR) {
            break;
        }
    }
    ::close(pipeEnds[0]);
    // Waiting comes after reading: a program with more output than the pipe holds would block on
    // writing, and waiting first would then never end.
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) {
        text += (text.empty() ? "" : " ") + word;
    }
    return text;
}

class GoldenReport : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenReport, MatchesTheKeptReport) {
    const GoldenCase& c = GetParam();
    static std::atomic<int> counter{0};
    const fs::path data = fs::temp_directory_path() /
                          ("arena-golden-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1)));
    fs::remove_all(data);
    fs::create_directories(data);
    std::vector<std::string> argv = {ARENA_PROGRAM,
                                     "--headless",
                                     "--autoplay",
                                     "--matches",
                                     "1",
                                     "--assets",
                                     std::string(ARENA_SOURCE_DIR) + "/assets"};
    argv.insert(argv.end(), c.Args.begin(), c.Args.end());
    // Each run gets its own empty data folder, so no saved progress from another case can change
    // which match is played.
    argv.insert(argv.end(), {"--data-dir", data.string()});
    const ProgramRun run = RunProgram(argv);
    std::error_code ec;
    fs::remove_all(data, ec);

    // Only for the messages. It leaves out the assets and data folders, whose paths differ from
    // machine to machine.
    const std::string command = "arena --headless --autoplay --matches 1 " + Joined(c.Args);
    ASSERT_EQ(run.Status, 0) << command << " exited with " << run.Status << ":\n" << run.Out;
    // The false turns parse errors into a discarded value instead of an exception. Two reports in
    // a row are not one JSON text either, so they fail the object check below.
    const ordered_json today = ordered_json::parse(run.Out, nullptr, false);
    ASSERT_TRUE(today.is_object()) << command << " printed no single report:\n" << run.Out;

    const fs::path file = GoldenDir() / (c.Name + ".json");
    // Comes after the checks on exit status and report, so a failed run cannot overwrite a kept
    // file.
    if (Regenerating()) {
        std::ofstream(file) << today.dump(2) << '\n';
        return;
    }
    std::ifstream in(file);
    ASSERT_TRUE(in) << file << " is missing; scripts/regen-golden.sh writes it.";
    std::stringstream text;
    text << in.rdbuf();
    // Both sides are ordered_json, which keeps the keys in the order they were written instead of
    // sorting them.
    const ordered_json kept = ordered_json::parse(text.str(), nullptr, false);
    ASSERT_FALSE(kept.is_discarded()) << file << " is not JSON; scripts/regen-golden.sh rewrites it.";

    // The kept report goes first, which matches the "kept -> today" direction announced in the
    // message.
    const std::vector<std::string> differences = arena::testing::JsonDiff(kept, today);
    std::string listed;
    for (const std::string& line : differences) {
        listed += "  " + line + "\n";
    }
    EXPECT_TRUE(differences.empty()) << "today's report of `" << command << "` differs from "
                                     << fs::relative(file, ARENA_SOURCE_DIR).string() << " (kept -> today):\n"
                                     << listed
                                     << "If the change is meant, run scripts/regen-golden.sh and commit the files.";
}

INSTANTIATE_TEST_SUITE_P(Golden, GoldenReport, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) { return info.param.Name; });

// Catches a file left behind when a case is renamed or removed. The opposite, a case without a
// file, fails in MatchesTheKeptReport.
TEST(GoldenReportFiles, EachKeptReportHasItsCase) {
    std::set<std::string> names;
    for (const GoldenCase& c : Cases()) {
        names.insert(c.Name + ".json");
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(GoldenDir())) {
        // The folder also holds sources such as this test, so other extensions are passed over.
        if (entry.path().extension() == ".json") {
            EXPECT_TRUE(names.count(entry.path().filename().string()) == 1)
                << entry.path().filename() << " has no case left; delete it.";
        }
    }
}

}  // namespace
