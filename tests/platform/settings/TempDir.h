/*
 * Gives a test its own scratch directory for as long as one object lives, plus binary-mode helpers
 * that write or read a whole file at a path the caller supplies.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

// A fresh folder under the system temp folder, removed with everything in it when the test ends.
class TempDir {
public:
    TempDir() {
        std::random_device device;
        m_Path = std::filesystem::temp_directory_path() /
                 ("arena-test-" + std::to_string(device()) + "-" + std::to_string(device()));
        std::filesystem::create_directories(m_Path);
    }
    ~TempDir() {
        // With an error_code a failed removal is only recorded; an exception leaving a destructor
        // would end the program.
        std::error_code ec;
        std::filesystem::remove_all(m_Path, ec);
    }
    // A copy would remove the same folder a second time, perhaps while the other object still uses
    // it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }

    static void Write(const std::filesystem::path& path, const std::string& text) {
        std::ofstream out(path, std::ios::binary);
        out << text;
    }
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path m_Path;
};
