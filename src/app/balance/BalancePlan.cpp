/*
 * Expands the options into a flat list of matches and turns each one into a worker's command line.
 * Build checks every request against the table rows before it adds a job, so a refused request
 * yields no list at all. Displayed level numbers become table rows here, and from then on jobs
 * carry rows only.
 */
#include "app/balance/BalancePlan.h"

#include <algorithm>

#include "platform/base/Format.h"

namespace arena {

namespace {

void AddSeeds(std::vector<BalanceJob>& jobs, BalanceMode mode, int row, const BalanceOptions& options) {
    for (int i = 0; i < options.Seeds; ++i) {
        // The index is widened first, so the sum is made in 64 bits: base 5 with 3 seeds gives 5,
        // 6, 7. BalanceArgs::Parse has already refused a base whose last seed would wrap.
        jobs.push_back({mode, row, options.SeedBase + static_cast<std::uint64_t>(i)});
    }
}

}  // namespace

std::optional<std::vector<BalanceJob>> BalancePlan::Build(const BalanceOptions& options,
                                                          const std::vector<int>& levelRows,
                                                          const std::vector<int>& champRows, std::string& error) {
    std::vector<int> levels;  // rows
    std::vector<int> played;  // every row but the tutorial's, ascending
    for (int row : levelRows) {
        // Negative rows are not ordinary levels; the tutorial sits at -1 and would otherwise be
        // played as a level when all are asked for.
        if (row >= 0) {
            played.push_back(row);
        }
    }
    // The binary search below needs sorted rows, and the error message takes the lowest and
    // highest from the two ends.
    std::sort(played.begin(), played.end());
    if (options.AllLevels) {
        levels = played;
    } else {
        for (int number : options.Levels) {
            // With rows 0 to 46, number 47 becomes row 46 and is found; 48 becomes row 47 and is
            // refused.
            const int row = number - 1;
            if (!std::binary_search(played.begin(), played.end(), row)) {
                error = played.empty()
                            ? platform::Format("Level {0} is unknown: the level table has no levels.", number)
                            : platform::Format(
                                  "Level {0} is unknown: the level table has levels {1} to {2} "
                                  "(rows {3} to {4}).",
                                  number, played.front() + 1, played.back() + 1, played.front(), played.back());
                return std::nullopt;
            }
            levels.push_back(row);
        }
    }
    std::vector<int> champs = champRows;
    std::sort(champs.begin(), champs.end());
    if (options.Champ && champs.empty()) {
        error = "Option '--champ' names the championship rows, but the championship table has none.";
        return std::nullopt;
    }
    // The tutorial is looked up as row -1 in the level table, but its jobs carry row 0.
    if (options.Tutorial && std::find(levelRows.begin(), levelRows.end(), -1) == levelRows.end()) {
        error = "Option '--tutorial' names the tutorial, but the level table has no tutorial row (-1).";
        return std::nullopt;
    }
    std::vector<BalanceJob> jobs;
    if (options.Tutorial) {
        AddSeeds(jobs, BalanceMode::Tutorial, 0, options);
    }
    for (int row : levels) {
        AddSeeds(jobs, BalanceMode::Level, row, options);
    }
    if (options.Champ) {
        for (int row : champs) {
            AddSeeds(jobs, BalanceMode::Champ, row, options);
        }
    }
    // Reached when all levels were asked for and the table has none; a named level would have
    // failed its lookup above.
    if (jobs.empty()) {
        error = "Nothing to play: the level table has no levels.";
        return std::nullopt;
    }
    return jobs;
}

std::vector<std::string> BalancePlan::WorkerArgs(const BalanceJob& job, const BalanceOptions& options,
                                                 const std::string& dataDir) {
    std::vector<std::string> args = {"--headless", "--autoplay", "--matches", "1", "--seed", std::to_string(job.Seed),
                                     "--data-dir", dataDir};
    // A fresh data folder's first match is the tutorial, as a new player meets it.
    if (job.Mode == BalanceMode::Level) {
        // Passes the row, not the displayed number: the level shown as 12 is started with `--level
        // 11`.
        args.insert(args.end(), {"--level", std::to_string(job.Row)});
    } else if (job.Mode == BalanceMode::Champ) {
        args.insert(args.end(), {"--champ", std::to_string(job.Row)});
    }
    // Left out when no pilot was named, so the worker falls back on its own default; the assets
    // folder below is handled the same way.
    if (options.Pilot) {
        args.insert(args.end(), {"--pilot", std::to_string(*options.Pilot)});
    }
    if (!options.AssetsDir.empty()) {
        args.insert(args.end(), {"--assets", options.AssetsDir});
    }
    return args;
}

}  // namespace arena
