#pragma once

#include <atomic>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include "platform/settings/SettingsStore.h"

namespace arena::testing {

// A settings store in a temporary folder of its own, removed with it, so a record that saves writes nowhere real.
class TempSettings {
public:
    TempSettings() : m_Dir(MakeDir()), Store(m_Dir) {}
    ~TempSettings() {
        std::error_code ec;
        std::filesystem::remove_all(m_Dir, ec);
    }
    TempSettings(const TempSettings&) = delete;
    TempSettings& operator=(const TempSettings&) = delete;

private:
    static std::filesystem::path MakeDir() {
        static std::atomic<int> counter{0};
        const std::filesystem::path dir =
            std::filesystem::temp_directory_path() /
            ("arena-fixture-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1)));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        return dir;
    }

    std::filesystem::path m_Dir;

public:
    platform::SettingsStore Store;
};

}  // namespace arena::testing
