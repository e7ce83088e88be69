#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace arena {

class IStartupLoader;

enum class StartupItemKind { Config, DataTable, Dictionary, Font };

const char* StartupItemKindName(StartupItemKind kind);

struct StartupItem {
    StartupItemKind Kind = StartupItemKind::DataTable;
    std::string Name;
    std::string AssetPath;
    bool Reported = false;
    bool Ok = false;
    std::string Message;
    int RowCount = 0;
};

struct StartupFailure {
    StartupItemKind Kind = StartupItemKind::DataTable;
    std::string Name;
    std::string AssetPath;
    std::string Message;
    int FailedCount = 0;
};

// What the start-up procedures share: where the assets are, how to load them, what was loaded, and what to do
// when start-up cannot go on. The application owns it and outlives the procedures.
struct StartupContext {
    std::string AssetsDir;
    // Folder name of the dictionary language under Localization/ ("English", "ChineseSimplified").
    std::string Language = "English";
    IStartupLoader* Loader = nullptr;

    std::vector<StartupItem> Items;
    std::optional<StartupFailure> Failure;

    // Called once when a start-up item failed; the shape decides (headless exits, windowed shows the error).
    std::function<void(const StartupFailure&)> OnFailed;
    // Called once when the main procedure has been entered.
    std::function<void()> OnStarted;
};

}  // namespace arena
