/*
 * Builds a temporary assets folder from the shipped start-up folders, lets a test delete or
 * overwrite single files in it, and removes it again at the end.
 */
#include "StartupFixture.h"

#include <fstream>

#include <unistd.h>

namespace fs = std::filesystem;

AssetsCopy::AssetsCopy(const std::string& tag) {
    m_Root = fs::temp_directory_path() / ("arena-assets-" + tag + "-" + std::to_string(::getpid()));
    // Must come before the copy, since fs::copy without an overwrite option fails on files that
    // already exist.
    fs::remove_all(m_Root);
    fs::create_directories(m_Root);
    const fs::path source = fs::path(ARENA_SOURCE_DIR) / "assets";
    for (const char* folder : {"Configs", "DataTables", "Localization", "Fonts"}) {
        fs::copy(source / folder, m_Root / folder, fs::copy_options::recursive);
    }
}

AssetsCopy::~AssetsCopy() {
    std::error_code ec;
    fs::remove_all(m_Root, ec);
}

void AssetsCopy::Remove(const std::string& relative) const {
    fs::remove(m_Root / relative);
}

void AssetsCopy::Write(const std::string& relative, const std::string& text) const {
    std::ofstream out(m_Root / relative, std::ios::binary | std::ios::trunc);
    out << text;
}
