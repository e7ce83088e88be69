#pragma once

#include <filesystem>
#include <vector>

namespace arena {

// Where the game's assets are when no folder is given: found from the program's own place, never from the working
// folder, so the game starts the same from any folder.
class AssetsLocation {
public:
    // In order: the installed layout (<prefix>/bin/arena beside <prefix>/share/arena), a folder "assets" beside the
    // program (a copied build), then the source tree the program was built from.
    static std::vector<std::filesystem::path> Candidates(const std::filesystem::path& program,
                                                         const std::filesystem::path& sourceTree);
    // The first candidate that holds the game's configuration folder; the source tree's when none does, so the
    // start-up names what is missing there.
    static std::filesystem::path Find(const std::filesystem::path& program, const std::filesystem::path& sourceTree);
    // The running program's own file; empty when the system does not tell.
    static std::filesystem::path Program();
};

}  // namespace arena
