/*
 * Turns the words after `arena balance` into a BalanceOptions, refusing the first bad one with a
 * message. Parse walks the arguments once, takes an option's value from the argument after it and
 * hands a level list to ParseLevelList. Checks that span several options wait until the walk is
 * over, when the seed base and seed count are both final. An option that is not given keeps the
 * value the caller's struct came with, so the struct should be passed in fresh.
 */
#include "app/balance/BalanceArgs.h"

#include <algorithm>
#include <limits>
#include <set>

#include "platform/base/Format.h"
#include "platform/base/WholeNumber.h"

namespace arena {

namespace {

// Past any table this game ships; keeps a mistyped range from filling memory before the tables are read.
constexpr int HighestLevelNumber = 100000;

// Counts, rows and seeds: never negative.
bool ParseWhole(const std::string& text, int& out) {
    return platform::ParseWholeNumber(text, out, false);
}

}  // namespace

// Printed on errors as well as for help, so it stays short; the long text in Options() follows it
// only for help.
const char* BalanceArgs::Usage() {
    return "usage: arena balance [--levels LIST] [--champ] [--tutorial] [--seeds N] [--seed-base S]\n"
           "                     [--pilot PLAYER_ID] [--jobs N] [--out DIR] [--assets DIR]\n";
}

const char* BalanceArgs::Options() {
    return "\n"
           "  Plays every named level with every seed, each match in its own headless autoplay process on a fresh\n"
           "  data folder, then prints a table per level and writes balance.csv, matches.csv and balance.svg.\n"
           "  --levels LIST       displayed level numbers, as the level screen shows them: 1 is the level row 0\n"
           "                      (what --level 0 plays), so 1-47 is rows 0 to 46; ranges and commas: 1-3,10,20-22\n"
           "                      (default: every level when neither --champ nor --tutorial is given)\n"
           "  --champ             every championship row too (rows as --champ C names them, 0 is the first)\n"
           "  --tutorial          a fresh player's first match too\n"
           "  --seeds N           seeds per level, at least 1 (default 20)\n"
           "  --seed-base S       the first seed; the others follow it (default 1)\n"
           "  --pilot PLAYER_ID   the Player table row whose decision values the pilot uses (default: autoplay's)\n"
           "  --jobs N            worker processes at once (default: one per core)\n"
           "  --out DIR           where the CSV files and the plot go (default balance-out; created when missing)\n"
           "  --assets DIR        the assets folder the matches load\n";
}

// Writes `levels` only on success, and ascending whatever order the list had: "10,1-3" gives 1, 2,
// 3, 10.
bool BalanceArgs::ParseLevelList(const std::string& text, std::vector<int>& levels, std::string& error) {
    std::set<int> parsed;
    std::size_t start = 0;
    // With `<=`, an empty text or a trailing comma still yields one empty part, which then has to
    // pass the number check instead of being dropped.
    while (start <= text.size()) {
        // The last part has no comma after it; find then returns npos, which min turns into the
        // end of the text. For "1-3,10" the parts are [0,3) and [4,6), and the next start, 7, ends
        // the loop.
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string part = text.substr(start, comma - start);
        const std::size_t dash = part.find('-');
        int first = 0;
        int last = 0;
        // A single number becomes a range of one: the comma expression copies `first` into `last`
        // and yields true. Only the first dash splits, so in "3-5-7" the second half is "5-7".
        const bool ok = dash == std::string::npos
                            ? ParseWhole(part, first) && (last = first, true)
                            : ParseWhole(part.substr(0, dash), first) && ParseWhole(part.substr(dash + 1), last);
        if (!ok || first < 1) {
            error = platform::Format(
                "Levels '{0}': '{1}' is not a displayed level number (a whole number from 1) or a range of them "
                "like 1-47.",
                text, part);
            return false;
        }
        // Bounds `last` before the loop below runs. `first` needs no limit of its own, because a
        // `first` above `last` is refused next.
        if (last > HighestLevelNumber) {
            error = platform::Format("Levels '{0}': level {1} is past any level table (at most {2}).", text, last,
                                     HighestLevelNumber);
            return false;
        }
        if (last < first) {
            error = platform::Format("Levels '{0}': the range '{1}' runs backwards; write the lower number first.",
                                     text, part);
            return false;
        }
        for (int level = first; level <= last; ++level) {
            // insert reports false for a number already in the set, so "1-3,2" fails on 2 instead
            // of quietly playing it once.
            if (!parsed.insert(level).second) {
                error = platform::Format("Levels '{0}': level {1} is named twice.", text, level);
                return false;
            }
        }
        start = comma + 1;
    }
    levels.assign(parsed.begin(), parsed.end());
    return true;
}

// On false, `options` may already hold some of the arguments, even a refused 0 for the seeds, so
// the caller must not use it. A repeated option overwrites the earlier one. `--help` does not end
// the walk: a bad argument after it is still an error.
bool BalanceArgs::Parse(const std::vector<std::string>& args, BalanceOptions& options, std::string& error) {
    bool levelsGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves `i` on to the value, so the loop does not read it as an option. The next argument
        // is taken whatever it looks like: `--out --champ` names a folder "--champ".
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = platform::Format("Option '{0}' needs a value.", arg);
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        if (arg == "--help" || arg == "-h") {
            options.Help = true;
        } else if (arg == "--champ") {
            options.Champ = true;
        } else if (arg == "--tutorial") {
            options.Tutorial = true;
        } else if (arg == "--levels") {
            if (!value(text) || !ParseLevelList(text, options.Levels, error)) {
                return false;
            }
            levelsGiven = true;
        } else if (arg == "--seeds") {
            if (!value(text)) {
                return false;
            }
            if (!ParseWhole(text, options.Seeds) || options.Seeds < 1) {
                error = platform::Format("Seeds '{0}' is not a whole number of at least 1.", text);
                return false;
            }
        } else if (arg == "--seed-base") {
            if (!value(text)) {
                return false;
            }
            // The seed base is a 64-bit unsigned number, so it cannot go through ParseWhole, which
            // fills an int.
            if (!platform::ParseWholeNumber(text, options.SeedBase)) {
                error = platform::Format("Seed base '{0}' is not a whole number from 0 to 18446744073709551615.", text);
                return false;
            }
        } else if (arg == "--pilot") {
            // Parsed into a local first, so `options.Pilot` stays unset unless a valid id was
            // given; row 0 and no pilot remain different things.
            int pilot = 0;
            if (!value(text)) {
                return false;
            }
            if (!ParseWhole(text, pilot)) {
                error = platform::Format("Pilot '{0}' is not a Player row id.", text);
                return false;
            }
            options.Pilot = pilot;
        } else if (arg == "--jobs") {
            if (!value(text)) {
                return false;
            }
            if (!ParseWhole(text, options.Jobs) || options.Jobs < 1) {
                error = platform::Format("Jobs '{0}' is not a whole number of at least 1.", text);
                return false;
            }
        } else if (arg == "--out") {
            if (!value(options.OutDir)) {
                return false;
            }
            if (options.OutDir.empty()) {
                error = "Option '--out' needs a folder name.";
                return false;
            }
        } else if (arg == "--assets") {
            // An empty value is let through here, unlike for `--out`: it means the default folder,
            // just as leaving the option out does.
            if (!value(options.AssetsDir)) {
                return false;
            }
        } else {
            error = platform::Format("Unknown option '{0}' for 'arena balance'.", arg);
            return false;
        }
    }
    // The seeds must not run past the largest seed: the last one would wrap round to a seed played already.
    if (options.SeedBase > std::numeric_limits<std::uint64_t>::max() - static_cast<std::uint64_t>(options.Seeds - 1)) {
        // The test subtracts from the maximum because SeedBase + Seeds - 1 could itself wrap. With
        // 20 seeds the highest base accepted is 18446744073709551596. Seeds is at least 1 here, so
        // Seeds - 1 cannot turn into a huge unsigned number.
        error = platform::Format("Seed base {0} with {1} seeds runs past the largest seed.", options.SeedBase,
                                 options.Seeds);
        return false;
    }
    // Any of the three selections switches the default off, so `--champ` alone plays no ordinary
    // levels. Options such as `--seeds` or `--pilot` select nothing and leave the default on.
    if (!levelsGiven && !options.Champ && !options.Tutorial) {
        // Filled with every level once the tables are read.
        options.Levels.clear();
        options.AllLevels = true;
    }
    return true;
}

}  // namespace arena
