#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace arena {

struct ArenaOptions {
    bool Check = false;
    // `arena check --assets-complete`: every asset the tables name must exist.
    bool AssetsComplete = false;
    bool Help = false;
    // `arena balance ...`: the arguments after "balance", parsed by the balance runner.
    bool Balance = false;
    std::vector<std::string> BalanceArgs;
    bool Headless = false;
    // Nobody watches the run (the command line's headless shape): what is only ever drawn is skipped (HUD
    // placement, the focus ring). Test worlds leave it off unless they ask, so they can look at the screen.
    bool Unwatched = false;
    bool Autoplay = false;
    bool SeedGiven = false;
    std::uint64_t Seed = 1;
    std::string DataDir;
    // Empty: the default asset root.
    std::string AssetsDir;
    // Game seconds to run after start-up; negative runs until stopped. [Units: s]
    double QuitAfter = -1.0;
    // "en" or "zh".
    std::string Language = "en";
    // `--language` was given: it wins over the language chosen on the comfort page, for this run.
    bool LanguageGiven = false;
    // The desktop's simulated ads, "off", "short" or "full"; empty: the data folder's desktop_sdk.json, else short
    // in a window and the instant full ads headless.
    std::string Ads;
    // Set by the windowed shape once its window is open (not a command-line option): clock-seeded, measured frame
    // times, the plug-in's realistic delays.
    bool Windowed = false;
    // Autoplay: matches to play, the level row every match plays (none: the record's own), and the rival
    // profile (a Player row) the pilot decides by.
    int Matches = 1;
    std::optional<int> Level;
    // The championship row every match plays (none: the record's own); excludes `Level`.
    std::optional<int> Champ;
    int PilotProfile = 1006;
    // Autoplay: each report carries the process's resident memory after its match.
    bool ReportMemory = false;
    // Headless `--frame-stats`: the logic frame times and heap allocations per frame, on the error stream at the end.
    bool FrameStats = false;
    // The match actors (players, foods, sites, enemies) and their managers; fixtures with stand-ins turn it off.
    bool MatchActors = true;
    // Slots the composition leaves unconnected, by the name its start-up check reports ("GameEntry::AD"), so a test
    // sees start-up refuse them.
    std::vector<std::string> LeaveOut;
};

// `arena [--headless] [--seed S] [--data-dir DIR] [--assets DIR] [--quit-after SECONDS] [--language en|zh] [--ads MODE]
// [--autoplay [--matches N] [--level L | --champ C] [--pilot PLAYER_ID] [--report-memory]]` and `arena check [--assets
// DIR] [--assets-complete]` and `arena balance ...`. Returns false with a message naming the bad argument.
class CommandLine {
public:
    static bool Parse(const std::vector<std::string>& args, ArenaOptions& options, std::string& error);
    static const char* Usage();
    // What each option means, with its units; `--help` prints it after the usage.
    static const char* Options();
};

}  // namespace arena
