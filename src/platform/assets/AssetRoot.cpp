/*
 * Turns asset names into paths below one root folder and loads the files found there. ResolveName
 * works on the text alone and does not touch the disk; its result is the relative path that
 * Exists, ReadText and DisplayName take. Those three do not check the path again, so an asset name
 * has to go through ResolveName first.
 */
#include "platform/assets/AssetRoot.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/base/RegularFile.h"

namespace platform {

AssetRoot::AssetRoot(std::filesystem::path root) : m_Root(std::move(root)) {}

std::filesystem::path AssetRoot::DefaultPath() {
    return std::filesystem::path(ARENA_SOURCE_DIR) / "assets";
}

bool AssetRoot::ResolveName(std::string_view folder, std::string_view name, std::string& relative, std::string& error) {
    if (name.empty()) {
        error = "asset name is empty";
        return false;
    }
    // Backslash and colon are refused on every platform, because Windows reads them as a separator
    // and a drive mark.
    if (name.front() == '/' || name.front() == '\\' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos || name.find(':') != std::string_view::npos) {
        error = "asset name '" + std::string(name) + "' is not a relative path";
        return false;
    }
    std::size_t start = 0;
    // The <= lets a trailing slash yield one last empty part: for "Players/" start becomes 8,
    // equal to the size, and the name is refused.
    while (start <= name.size()) {
        const std::size_t slash = name.find('/', start);
        const std::string_view part = name.substr(start, slash == std::string_view::npos ? name.npos : slash - start);
        if (part.empty() || part == "." || part == "..") {
            error = "asset name '" + std::string(name) + "' has an empty, '.' or '..' part";
            return false;
        }
        if (slash == std::string_view::npos) {
            break;
        }
        start = slash + 1;
    }
    relative = std::string(folder) + "/" + std::string(name);
    if (!relative.ends_with(".json")) {
        relative += ".json";
    }
    return true;
}

std::string AssetRoot::DisplayName(const std::string& relative) const {
    // A root ending in a slash has an empty filename, so "data/assets/" falls back to its parent
    // path and still gives "assets".
    std::string folder = m_Root.filename().string();
    if (folder.empty()) {
        folder = m_Root.parent_path().filename().string();
    }
    return folder.empty() ? relative : folder + "/" + relative;
}

bool AssetRoot::Exists(const std::string& relative) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(m_Root / relative, ec);
}

bool AssetRoot::ReadText(const std::string& relative, std::string& text, std::string& error,
                         std::size_t maxBytes) const {
    const std::filesystem::path path = m_Root / relative;
    if (auto problem = RegularFile::Problem(path)) {
        error = *problem;
        return false;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "file not found";
        return false;
    }
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = "file can not be read";
        return false;
    }
    // Checked before reading, so a file found too large is not loaded; exactly maxBytes passes.
    if (size > maxBytes) {
        error = "file is larger than " + std::to_string(maxBytes) + " bytes";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "file can not be read";
        return false;
    }
    std::ostringstream buffer;
    // An empty file inserts nothing and sets buffer's failbit, yet str() is still empty and the
    // read succeeds.
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

}  // namespace platform
