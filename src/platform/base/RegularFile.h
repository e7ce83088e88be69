#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// Readers open what a path names only after this says it is a plain file: a folder in its place would otherwise
// make the stream throw on its first read.
class RegularFile {
public:
    // "<path> is a directory" or "<path> is not a regular file" when the path exists and is not a plain file;
    // nothing when it is one or does not exist (each reader words a missing file its own way).
    static std::optional<std::string> Problem(const std::filesystem::path& path);
};

}  // namespace platform
