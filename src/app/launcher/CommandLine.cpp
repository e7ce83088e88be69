/*
 * Reads the arguments from left to right into ArenaOptions and holds the two help texts. Parse
 * stops at the first argument it can't accept, puts a message in error and returns false. Options
 * are stored as they are read, so after a failure the structure is partly filled and the caller
 * must not run with it. An option that is repeated takes its last value. The "balance" and "check"
 * commands are recognised only as the first argument.
 */
#include "app/launcher/CommandLine.h"

#include <cmath>
#include <cstdlib>

#include "platform/base/Format.h"
#include "platform/base/WholeNumber.h"

namespace arena {

namespace {

// Accepts what strtod reads, so "1e3" is 1000 seconds. The output is written only on success,
// which leaves the caller's default in place otherwise.
bool ParseSeconds(const std::string& text, double& seconds) {
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The end test refuses trailing text: "5s" stops strtod at the "s". The isfinite test is
    // needed because strtod also reads "inf" and "nan", and turns an overflow such as "1e999" into
    // infinity.
    if (end != text.c_str() + text.size() || !std::isfinite(value) || value < 0.0) {
        return false;
    }
    seconds = value;
    return true;
}

}  // namespace

// Printed after a usage error as well as for help, so it stays short; the long descriptions are in
// Options.
const char* CommandLine::Usage() {
    return "usage: arena [--headless] [--seed S] [--data-dir DIR] [--assets DIR] [--quit-after SECONDS]\n"
           "             [--language en|zh] [--ads off|short|full]\n"
           "             [--autoplay [--matches N] [--level L | --champ C] [--pilot PLAYER_ID] [--report-memory]]\n"
           "       arena check [--assets DIR] [--assets-complete]\n"
           "       arena balance [--levels LIST] [--champ] [--tutorial] [--seeds N] [--seed-base S] [--pilot "
           "PLAYER_ID]\n"
           "                     [--jobs N] [--out DIR] [--assets DIR]   (arena balance --help)\n";
}

// Starts with a line break because ArenaMain prints it straight after Usage.
const char* CommandLine::Options() {
    return "\n"
           "  --headless          the same game without a window\n"
           "  --seed S            the seed of the match random streams (a whole number); a headless run is the same\n"
           "                      for the same seed\n"
           "  --data-dir DIR      where the saved record and settings live (created when missing)\n"
           "  --assets DIR        the assets folder (default: ../share/arena beside the program, else assets beside\n"
           "                      it, else the source tree's)\n"
           "  --quit-after SECONDS  stop after this many seconds of game time\n"
           "  --language en|zh    English or Simplified Chinese texts\n"
           "  --ads off|short|full  the simulated ads: none, a 1 s stand-in (the window's default; no splash, and no\n"
           "                      interstitial during a match) or the phone's full ads\n"
           "  --autoplay          the computer pilot plays; one JSON report per match on standard output\n"
           "  --matches N         how many matches the autoplay plays (default 1)\n"
           "  --level L           play the level table row L next: -1 is the tutorial, 0 the first level, whose\n"
           "                      displayed number is 1 (so --level 11 shows \"Level 12\")\n"
           "  --champ C           play the championship table row C next (0 is the first)\n"
           "  --pilot PLAYER_ID   the rung of the rival ladder the pilot decides by, as its Player table row\n"
           "                      (1001 the easiest rival; default 1006); the pilot plays as a rival of that rung\n"
           "  --report-memory     add the resident memory in KiB to each match report\n"
           "  check               verify tables, configuration, dictionaries and assets; with --assets-complete\n"
           "                      also every asset and game piece the tables name\n"
           "  balance             plays many headless matches in worker processes and sums them up per level;\n"
           "                      --levels takes displayed level numbers (1 is what --level 0 plays)\n";
}

bool CommandLine::Parse(const std::vector<std::string>& args, ArenaOptions& options, std::string& error) {
    std::size_t i = 0;
    // Everything after the command word is passed on unread, so "balance --jobs 4" leaves "--jobs"
    // and "4" to BalanceCommand, and a --help there gets that command's own help.
    if (!args.empty() && args[0] == "balance") {
        options.Balance = true;
        options.BalanceArgs.assign(args.begin() + 1, args.end());
        return true;
    }
    if (!args.empty() && args[0] == "check") {
        options.Check = true;
        // Skips the command word, which the loop would refuse as an unknown option.
        i = 1;
    }
    for (; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument as the value and moves i past it, so the loop doesn't read it as
        // an option. The argument is taken whatever it looks like: a following "--seed" would
        // become the value. Since arg is a reference bound before the move, messages still name
        // the option.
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
            // Parsing goes on, so a bad option later in the line is still an error. ArenaMain
            // looks at Help before Check, so "check --help" prints the help.
            options.Help = true;
        } else if (arg == "--assets") {
            if (!value(options.AssetsDir)) {
                return false;
            }
        } else if (options.Check && arg == "--assets-complete") {
            options.AssetsComplete = true;
        } else if (options.Check) {
            // Must stay behind the options shared with check and ahead of the game's own, so that
            // "check --headless" is refused here.
            error = platform::Format("Unknown option '{0}' for 'arena check'.", arg);
            return false;
        } else if (arg == "--headless") {
            options.Headless = true;
            // Unwatched makes ArenaApp leave out the form key update and stop placing the HUD.
            options.Unwatched = true;
        } else if (arg == "--autoplay") {
            options.Autoplay = true;
        } else if (arg == "--matches") {
            if (!value(text)) {
                return false;
            }
            // The range test follows the parse, so "0" is a number but is still refused.
            if (!platform::ParseWholeNumber(text, options.Matches) || options.Matches < 1) {
                error = platform::Format("Matches '{0}' is not a whole number of at least 1.", text);
                return false;
            }
        } else if (arg == "--level") {
            int level = 0;
            if (!value(text)) {
                return false;
            }
            if (!platform::ParseWholeNumber(text, level) || level < -1) {
                error = platform::Format("Level '{0}' is not a level row id (a whole number of at least -1).", text);
                return false;
            }
            // Presence is what later code tests, not the value, so row 0 counts as a chosen level.
            options.Level = level;
        } else if (arg == "--champ") {
            int champ = 0;
            if (!value(text)) {
                return false;
            }
            if (!platform::ParseWholeNumber(text, champ) || champ < 0) {
                error =
                    platform::Format("Champ '{0}' is not a championship row id (a whole number of at least 0).", text);
                return false;
            }
            options.Champ = champ;
        } else if (arg == "--report-memory") {
            options.ReportMemory = true;
        } else if (arg == "--frame-stats") {
            // Has an effect only in a headless run, where ArenaApp creates the profile.
            options.FrameStats = true;
        } else if (arg == "--pilot") {
            if (!value(text)) {
                return false;
            }
            if (!platform::ParseWholeNumber(text, options.PilotProfile)) {
                error = platform::Format("Pilot '{0}' is not a Player row id.", text);
                return false;
            }
        } else if (arg == "--seed") {
            if (!value(text)) {
                return false;
            }
            if (!platform::ParseWholeNumber(text, options.Seed)) {
                error = platform::Format("Seed '{0}' is not a whole number from 0 to 18446744073709551615.", text);
                return false;
            }
            // Without this mark a windowed run seeds from the clock and ignores Seed.
            options.SeedGiven = true;
        } else if (arg == "--data-dir") {
            if (!value(options.DataDir)) {
                return false;
            }
            // An empty folder name would quietly mean the player's own folder.
            if (options.DataDir.empty()) {
                error = "Option '--data-dir' needs a folder name; leave the option out for the default folder.";
                return false;
            }
        } else if (arg == "--quit-after") {
            if (!value(text)) {
                return false;
            }
            // Zero is allowed and still counts as given, because ArenaApp::Run tests for at least
            // 0; a negative value there means running without a limit.
            if (!ParseSeconds(text, options.QuitAfter)) {
                error = platform::Format("Quit-after '{0}' is not a number of seconds of at least 0.", text);
                return false;
            }
        } else if (arg == "--language") {
            if (!value(text)) {
                return false;
            }
            if (text != "en" && text != "zh") {
                error = platform::Format("Language '{0}' is not supported; use en or zh.", text);
                return false;
            }
            options.Language = text;
            // Keeps the language saved on the comfort page from replacing this one at start-up.
            options.LanguageGiven = true;
        } else if (arg == "--ads") {
            if (!value(text)) {
                return false;
            }
            if (text != "off" && text != "short" && text != "full") {
                error = platform::Format("Ads '{0}' is not off, short or full.", text);
                return false;
            }
            options.Ads = text;
        } else {
            error = platform::Format("Unknown option '{0}'.", arg);
            return false;
        }
    }
    // Checked after the loop so that the order of the two options doesn't matter.
    if (options.Level && options.Champ) {
        error = "Options '--level' and '--champ' cannot be given together.";
        return false;
    }
    return true;
}

}  // namespace arena
