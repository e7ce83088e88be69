#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "app/launcher/CommandLine.h"
#include "app/launcher/GameStartupLoader.h"
#include "app/procedures/StartupContext.h"
#include "platform/app/Application.h"
#include "platform/app/ProcedureManager.h"
#include "platform/data/DataTableManager.h"
#include "platform/settings/ConfigStore.h"
#include "platform/settings/Localization.h"
#include "platform/settings/SettingsStore.h"

namespace arena {

// The game process: owns the loop and the framework components, points GameEntry at them, runs the procedures.
class ArenaApp {
public:
    explicit ArenaApp(const ArenaOptions& options, std::ostream& out);
    ~ArenaApp();
    ArenaApp(const ArenaApp&) = delete;
    ArenaApp& operator=(const ArenaApp&) = delete;

    // Runs start-up, then the loop; returns the process exit status.
    int Run();

    // Runs frames until the main procedure is entered or start-up fails. False on failure.
    bool RunStartup();

    platform::Application& App() { return m_App; }
    platform::ProcedureManager& Procedures() { return m_Procedures; }
    const StartupContext& Startup() const { return m_Startup; }
    bool Headless() const { return m_Headless; }

    // <exe folder>/assets when it exists, else the source tree's assets.
    static std::string DefaultAssetsDir();

private:
    static platform::ApplicationOptions MakeOptions(const ArenaOptions& options);
    StartupLoadResult LoadDataTable(const std::string& name, const std::string& assetPath);

    ArenaOptions m_Options;
    std::ostream& m_Out;
    bool m_Headless = true;
    platform::Application m_App;
    platform::ProcedureManager m_Procedures;
    platform::DataTableManager m_DataTables;
    platform::ConfigStore m_Config;
    platform::Localization m_Localization;
    std::unique_ptr<platform::SettingsStore> m_Settings;
    GameStartupLoader m_Loader;
    StartupContext m_Startup;
    bool m_Started = false;
};

}  // namespace arena
