#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "app/launcher/CommandLine.h"
#include "app/launcher/DebugKeyState.h"
#include "app/launcher/GameServices.h"
#include "app/launcher/GameSoundSetup.h"
#include "app/launcher/GameStartupLoader.h"
#include "app/procedures/StartupContext.h"
#include "core/GameSetting.h"
#include "entity/ClipLibrary.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/app/Application.h"
#include "platform/app/ProcedureManager.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/AssetSceneSource.h"
#include "platform/data/DataTableManager.h"
#include "platform/entity/EntityManager.h"
#include "platform/nav/NavSystem.h"
#include "platform/physics/PhysicsSceneSync.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneManager.h"
#include "platform/settings/ConfigStore.h"
#include "platform/settings/Localization.h"
#include "platform/settings/SettingsStore.h"
#include "platform/sound/SoundManager.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/UIManager.h"
#include "user/UserComponent.h"

namespace arena {

// The game process: owns the loop and the framework components, points GameEntry at them, runs the procedures.
class ArenaApp {
public:
    // soundDevice makes what the game is heard through; without one (headless, tests) it plays nothing.
    ArenaApp(const ArenaOptions& options, std::ostream& out, SoundDeviceFactory soundDevice = {});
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
    platform::SceneManager& Scenes() { return m_Scenes; }
    platform::EntityManager& Entities() { return m_Entities; }
    platform::NavSystem& Nav() { return m_Nav; }
    platform::AssetLoader& Assets() { return m_Assets; }
    platform::UIManager& UI() { return m_UI; }
    platform::PhysicsSceneSync& PhysicsSync() { return m_PhysicsSync; }
    platform::SoundManager& Sound() { return *m_Sound; }
    GameServices& Services() { return m_Services; }
    UserComponent& User() { return m_User; }
    // The keys the debug shortcuts read; a test presses them for one frame.
    DebugKeyState& DebugKeys() { return m_DebugKeys; }
    bool Headless() const { return m_Headless; }

    // <exe folder>/assets when it exists, else the source tree's assets.
    static std::string DefaultAssetsDir();

private:
    static platform::ApplicationOptions MakeOptions(const ArenaOptions& options);
    StartupLoadResult LoadDataTable(const std::string& name, const std::string& assetPath);
    void WireWorld();
    void StartServices();
    void LoadHomeScene();
    void CreateSplashView();
    void AddFrameUpdates();
    int RunAutoplay();

    ArenaOptions m_Options;
    std::ostream& m_Out;
    SoundDeviceFactory m_SoundDevice;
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

    // The world the game plays in. Declared after the settings and tables it reads, destroyed before them.
    platform::AssetLoader m_Assets;
    platform::AssetSceneSource m_SceneSource{m_Assets};
    platform::SceneManager m_Scenes;
    platform::PhysicsWorld m_Physics;
    platform::PhysicsSceneSync m_PhysicsSync{m_Physics, m_Scenes};
    platform::NavSystem m_Nav;
    platform::AnimationSystem m_Animation{ClipLibrary::Sets()};
    platform::EntityManager m_Entities;
    platform::UIManager m_UI{m_Assets};
    platform::TweenManager m_Tweens;
    UserComponent m_User;
    std::unique_ptr<GameSetting> m_GameSetting;
    DebugKeyState m_DebugKeys;
    std::unique_ptr<platform::SoundManager> m_Sound;
    // Shut down by hand after the world, whose entities and forms may still call them on the way out.
    GameServices m_Services{m_App, m_UI};
};

}  // namespace arena
