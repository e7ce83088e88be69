/*
 * Judges a path by its file status, without opening it.
 */
#include "platform/base/RegularFile.h"

#include <system_error>

namespace platform {

std::optional<std::string> RegularFile::Problem(const std::filesystem::path& path) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    // A failed status query also counts as no problem, which leaves it to the reader's own checks
    // to report.
    if (ec || !std::filesystem::exists(status) || std::filesystem::is_regular_file(status)) {
        return std::nullopt;
    }
    if (std::filesystem::is_directory(status)) {
        return path.string() + " is a directory";
    }
    return path.string() + " is not a regular file";
}

}  // namespace platform
