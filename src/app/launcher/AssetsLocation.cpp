/*
 * Builds an ordered list of possible assets folders and takes the first with a Configs folder
 * inside. The paths are built from the program file and source tree handed in.
 */
#include "app/launcher/AssetsLocation.h"

#include <system_error>

namespace arena {

std::vector<std::filesystem::path> AssetsLocation::Candidates(const std::filesystem::path& program,
                                                              const std::filesystem::path& sourceTree) {
    std::vector<std::filesystem::path> candidates;
    // With no program path these candidates would be relative, and so depend on the working
    // folder.
    if (!program.empty()) {
        const std::filesystem::path folder = program.parent_path();
        // Normalised as text alone: /opt/bin/arena gives /opt/share/arena.
        candidates.push_back((folder / ".." / "share" / "arena").lexically_normal());
        candidates.push_back((folder / "assets").lexically_normal());
    }
    candidates.push_back((sourceTree / "assets").lexically_normal());
    return candidates;
}

std::filesystem::path AssetsLocation::Find(const std::filesystem::path& program,
                                           const std::filesystem::path& sourceTree) {
    const std::vector<std::filesystem::path> candidates = Candidates(program, sourceTree);
    for (const std::filesystem::path& candidate : candidates) {
        // A bare folder of that name is not enough: a prefix may hold another program's share/arena.
        std::error_code ec;
        if (std::filesystem::is_directory(candidate / "Configs", ec)) {
            return candidate;
        }
    }
    // Never an empty list: the source tree is added unconditionally.
    return candidates.back();
}

std::filesystem::path AssetsLocation::Program() {
    std::error_code ec;
    // On Linux this link names the running executable.
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe;
}

}  // namespace arena
