#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace arena {

struct ArenaOptions {
    bool Check = false;
    // `arena check --assets-complete`: every asset the tables name must exist.
    bool AssetsComplete = false;
    bool Help = false;
    bool Headless = false;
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
};

// `arena [--headless] [--seed S] [--data-dir DIR] [--assets DIR] [--quit-after SECONDS] [--language en|zh]
// [--autoplay]` and `arena check [--assets DIR] [--assets-complete]`. Returns false with a message naming the bad
// argument.
class CommandLine {
public:
    static bool Parse(const std::vector<std::string>& args, ArenaOptions& options, std::string& error);
    static const char* Usage();
};

}  // namespace arena
