#pragma once

#include <functional>
#include <string>
#include <utility>

#include "app/procedures/IStartupLoader.h"
#include "core/ConfigKeys.h"

namespace platform {
class ConfigStore;
class Localization;
}  // namespace platform

namespace arena {

// Loads the start-up assets into the application's own components.
class GameStartupLoader : public IStartupLoader {
public:
    using TableLoader = std::function<StartupLoadResult(const std::string& name, const std::string& assetPath)>;

    GameStartupLoader(platform::ConfigStore& config, platform::Localization& localization);

    // The configuration values as the last LoadConfig read and checked them.
    const ConfigValues& Tuning() const { return m_Tuning; }

    // Until the data-table manager is wired, tables are only read and their rows counted.
    void SetTableLoader(TableLoader loader) { m_TableLoader = std::move(loader); }

    StartupLoadResult LoadConfig(const std::string& name, const std::string& assetPath) override;
    StartupLoadResult LoadDataTable(const std::string& name, const std::string& assetPath) override;
    StartupLoadResult LoadDictionary(const std::string& name, const std::string& assetPath) override;
    StartupLoadResult LoadFont(const std::string& name, const std::string& assetPath) override;

    // Rows of a tab-separated table text: lines that are not blank and not '#' comments.
    static StartupLoadResult CountTableRows(const std::string& assetPath);

private:
    platform::ConfigStore& m_Config;
    platform::Localization& m_Localization;
    ConfigValues m_Tuning;
    TableLoader m_TableLoader;
};

}  // namespace arena
