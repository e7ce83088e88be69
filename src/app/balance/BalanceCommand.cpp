/*
 * Runs a whole balance sweep: reads the arguments and table rows, plans the matches, has each
 * played in its own worker process and reports what came back. The exits with status 2 all come
 * before a folder is touched, so a bad argument leaves the disk as it was. Each match has a
 * numbered folder under a temporary work folder, and its outcome goes into the slot of the same
 * number. Once the pool has returned, the outcomes are summarised, printed and written, and those
 * without a result are listed with their logs.
 */
#include "app/balance/BalanceCommand.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>
#include <thread>

#include <unistd.h>

#include "app/balance/BalanceArgs.h"
#include "app/balance/BalanceCsv.h"
#include "app/balance/BalancePlan.h"
#include "app/balance/BalancePlot.h"
#include "app/balance/BalanceSummary.h"
#include "app/balance/BalanceTable.h"
#include "app/balance/MatchOutcome.h"
#include "app/balance/ProgressBar.h"
#include "app/balance/TableRowIds.h"
#include "app/balance/WorkerPool.h"
#include "platform/base/Format.h"

namespace arena {

namespace fs = std::filesystem;

namespace {

// A headless match takes well under a second; one still running after this long is stuck. [Units: s]
constexpr double WorkerPatience = 600.0;

// Tests the stream once, after close: a failed open leaves it failed through the write, and an
// error on buffered text, such as a full disk, may show up only when close flushes it.
bool WriteFile(const fs::path& path, const std::string& text, std::ostream& err) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    if (!file) {
        err << "arena balance: cannot write '" << path.string() << "'.\n";
        return false;
    }
    return true;
}

std::string Count(int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// Builds the plot's heading from what was summarised, for example "tutorial, 3 levels x 20 seeds
// from seed 1, pilot 4". Kinds with no summary are left out.
std::string Title(const BalanceOptions& options, const std::vector<LevelSummary>& summaries) {
    int levels = 0;
    int champs = 0;
    bool tutorial = false;
    for (const LevelSummary& s : summaries) {
        levels += s.Mode == BalanceMode::Level ? 1 : 0;
        champs += s.Mode == BalanceMode::Champ ? 1 : 0;
        tutorial = tutorial || s.Mode == BalanceMode::Tutorial;
    }
    std::string what = tutorial ? "tutorial" : "";
    if (levels > 0) {
        what += (what.empty() ? "" : ", ") + Count(levels, "level", "levels");
    }
    if (champs > 0) {
        what += (what.empty() ? "" : ", ") + Count(champs, "championship row", "championship rows");
    }
    std::string title =
        platform::Format("{0} x {1} from seed {2}", what, Count(options.Seeds, "seed", "seeds"), options.SeedBase);
    if (options.Pilot) {
        title += platform::Format(", pilot {0}", *options.Pilot);
    }
    return title;
}

// Uses the table row, not the displayed number: Level 12 with seed 3 gives "level-11-seed3.log".
// The copy step and the closing error message both call this, so the path printed is the path
// written.
std::string FailedLogName(const BalanceJob& job) {
    return platform::Format("{0}-{1}-seed{2}.log", BalanceModeName(job.Mode), job.Row, job.Seed);
}

}  // namespace

int BalanceCommand::Run(const std::vector<std::string>& args, const std::string& defaultAssetsDir, std::ostream& out,
                        std::ostream& err) {
    BalanceOptions options;
    std::string error;
    if (!BalanceArgs::Parse(args, options, error)) {
        err << "arena: " << error << '\n' << BalanceArgs::Usage();
        return 2;
    }
    // Answered before any table is read, so help works without an assets folder.
    if (options.Help) {
        out << BalanceArgs::Usage() << BalanceArgs::Options();
        return 0;
    }
    const fs::path assets = options.AssetsDir.empty() ? fs::path(defaultAssetsDir) : fs::path(options.AssetsDir);
    const auto levelRows = ReadTableRowIds((assets / "DataTables" / "Level.txt").string(), error);
    // Skipped when the level table failed, so `error` still describes that first failure. Both
    // tables are required, even for a run without `--champ`.
    const auto champRows =
        levelRows ? ReadTableRowIds((assets / "DataTables" / "ChampionShipLevel.txt").string(), error) : std::nullopt;
    if (!levelRows || !champRows) {
        err << "arena: " << error << '\n';
        return 2;
    }
    const auto jobs = BalancePlan::Build(options, *levelRows, *champRows, error);
    if (!jobs) {
        err << "arena: " << error << '\n' << BalanceArgs::Usage();
        return 2;
    }
    std::error_code ec;
    // The workers run this same executable; on Linux this link leads to it however the program was
    // started.
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (ec) {
        err << "arena balance: cannot find this program to start the matches: " << ec.message() << '\n';
        return 1;
    }
    const fs::path outDir = options.OutDir;
    const fs::path failedDir = outDir / "failed";
    fs::create_directories(outDir, ec);
    // Logs of an earlier run into the same out folder would otherwise mix with this run's.
    fs::remove_all(failedDir, ec);
    const fs::path workDir =
        fs::temp_directory_path(ec) / platform::Format("arena-balance-{0}", static_cast<long long>(getpid()));
    fs::remove_all(workDir, ec);
    // create_directories returns false for a folder that already exists. That is wrong for the
    // work folder, just removed and named after this process, but normal for the out folder, which
    // is therefore tested with is_directory.
    if (!fs::create_directories(workDir, ec) || !fs::is_directory(outDir)) {
        err << "arena balance: cannot make the folders '" << outDir.string() << "' and '" << workDir.string() << "'.\n";
        return 1;
    }
    // hardware_concurrency may return 0 when the core count is unknown; at least one worker is
    // needed.
    const int workers =
        options.Jobs > 0 ? options.Jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

    // Sized up front so a result can be stored by its job's index; the order then follows the
    // plan, not which match finished first.
    std::vector<MatchOutcome> outcomes(jobs->size());
    // The last argument is true only when `err` is std::cerr itself and stderr is a terminal, so a
    // redirected log or another stream gets false.
    ProgressBar progress(err, jobs->size(), &err == &std::cerr && isatty(STDERR_FILENO) == 1);
    std::size_t done = 0;
    const auto start = std::chrono::steady_clock::now();
    progress.Advance(0);
    // The first callback prepares a match, the second takes in its result. They share `ec`, `done`
    // and the progress bar without a lock, so they rely on never running at the same time.
    WorkerPool::Run(
        program.string(), jobs->size(), workers,
        [&](std::size_t index) {
            // A fresh data folder: the match starts from the same record whatever ran before it.
            const fs::path data = workDir / std::to_string(index);
            fs::remove_all(data, ec);
            fs::create_directories(data, ec);
            return WorkerCommand{BalancePlan::WorkerArgs((*jobs)[index], options, data.string()),
                                 (data / "stderr.log").string()};
        },
        [&](std::size_t index, WorkerResult result) {
            const BalanceJob& job = (*jobs)[index];
            MatchOutcome outcome = MatchOutcome::FromReport(job, result.Output, result.ExitStatus);
            // A problem met by the pool outranks the report: even if the output held a result, the
            // match counts as having none.
            if (!result.Problem.empty()) {
                outcome.Result = MatchResult::NoResult;
                outcome.Problem = result.Problem;
            }
            const fs::path data = workDir / std::to_string(index);
            // The log lies inside the match's data folder, so it has to be copied out before that
            // folder is removed below. The failed folder is made here, on demand, so a run without
            // problems does not create one.
            if (outcome.Result == MatchResult::NoResult) {
                std::error_code copyError;
                fs::create_directories(failedDir, copyError);
                fs::copy_file(data / "stderr.log", failedDir / FailedLogName(job), fs::copy_options::overwrite_existing,
                              copyError);
            }
            fs::remove_all(data, ec);
            outcomes[index] = std::move(outcome);
            // Counts finished matches; `index` would jump about when matches end out of order.
            progress.Advance(++done);
        },
        WorkerPatience);
    progress.Finish();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    fs::remove_all(workDir, ec);

    const std::vector<LevelSummary> summaries = SummariseOutcomes(outcomes);
    out << FormatBalanceTable(summaries);
    bool written = WriteFile(outDir / "balance.csv", BalanceCsv::Levels(summaries), err);
    // WriteFile stands before `&& written` so that it runs even after an earlier file failed; the
    // other way round, the short circuit would skip the remaining files.
    written = WriteFile(outDir / "matches.csv", BalanceCsv::Matches(outcomes), err) && written;
    written = WriteFile(outDir / "balance.svg", BalancePlot::Svg(summaries, Title(options, summaries)), err) && written;
    int problems = 0;
    for (const MatchOutcome& outcome : outcomes) {
        if (outcome.Result == MatchResult::NoResult) {
            ++problems;
            err << "arena balance: " << BalanceLabel(outcome.Job.Mode, outcome.Job.Row) << " seed " << outcome.Job.Seed
                << ": " << outcome.Problem << " (log: " << (failedDir / FailedLogName(outcome.Job)).string() << ")\n";
        }
    }
    err << platform::Format("arena balance: {0} matches in {1:0.0} s with {2}; wrote {3}\n",
                            static_cast<long long>(outcomes.size()), seconds, Count(workers, "worker", "workers"),
                            outDir.string());
    // Status 1 covers a file that could not be written as well as a match without a result.
    if (!written) {
        return 1;
    }
    return problems > 0 ? 1 : 0;
}

}  // namespace arena
