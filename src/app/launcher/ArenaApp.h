#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "app/launcher/CommandLine.h"
#include "app/launcher/DebugKeyState.h"
#include "app/launcher/FrameProfile.h"
#include "app/launcher/GameComposition.h"
#include "app/launcher/GameServices.h"
#include "app/launcher/GameSoundSetup.h"
#include "app/launcher/GameStartupLoader.h"
#include "app/procedures/StartupContext.h"
#include "platform/app/Application.h"
#include "platform/app/IFramePacing.h"
#include "platform/app/ProcedureManager.h"
#include "platform/assets/AssetLoader.h"
#include "platform/entity/EntityManager.h"
#include "platform/nav/NavSystem.h"
#include "platform/physics/PhysicsSceneSync.h"
#include "platform/scene/SceneManager.h"
#include "platform/sound/SoundManager.h"
#include "platform/ui/UIManager.h"
#include "user/UserComponent.h"

namespace arena {

// The game process: owns the loop and the composition of every component and service, runs the procedures.
class ArenaApp {
public:
    // soundDevice makes what the game is heard through; without one (headless, tests) it plays nothing.
    ArenaApp(const ArenaOptions& options, std::ostream& out, SoundDeviceFactory soundDevice = {});
    ~ArenaApp();
    ArenaApp(const ArenaApp&) = delete;
    ArenaApp& operator=(const ArenaApp&) = delete;

    // Runs start-up, then the loop; returns the process exit status.
    int Run();

    // Runs frames until the main procedure is entered or start-up fails. False on failure, and at once when the
    // composition refused to start.
    bool RunStartup();

    platform::Application& App() { return m_App; }
    platform::ProcedureManager& Procedures() { return m_Procedures; }
    const StartupContext& Startup() const { return m_Startup; }
    platform::SceneManager& Scenes() { return m_Composition.Scenes(); }
    platform::EntityManager& Entities() { return m_Composition.Entities(); }
    platform::NavSystem& Nav() { return m_Composition.Nav(); }
    platform::AssetLoader& Assets() { return m_Composition.Assets(); }
    platform::UIManager& UI() { return m_Composition.UI(); }
    FormKeyControl& FormKeys() { return m_Composition.FormKeys(); }
    platform::PhysicsSceneSync& PhysicsSync() { return m_Composition.PhysicsSync(); }
    platform::SoundManager& Sound() { return m_Composition.Sound(); }
    GameServices& Services() { return m_Composition.Services(); }
    UserComponent& User() { return m_Composition.User(); }
    // The keys the debug shortcuts read; a test presses them for one frame.
    DebugKeyState& DebugKeys() { return m_Composition.DebugKeys(); }
    GameComposition& Composition() { return m_Composition; }
    bool Headless() const { return m_Headless; }
    // The window's frame cap and vsync, for a settings page; none headless. The window hands it in and takes it
    // back before it closes.
    // The window's pacer; the saved comfort cap and vsync reach it at once.
    void SetFramePacing(platform::IFramePacing* pacing);
    platform::IFramePacing* FramePacing() const { return m_FramePacing; }

    // The installed share/arena beside the program's bin folder, else <exe folder>/assets, else the source tree's.
    static std::string DefaultAssetsDir();

    // With headless `--frame-stats`, the frame profile of the run; nothing otherwise.
    void PrintFrameProfile(std::ostream& out) const;

private:
    static platform::ApplicationOptions MakeOptions(const ArenaOptions& options);
    static ArenaOptions Resolved(ArenaOptions options);
    StartupLoadResult LoadDataTable(const std::string& name, const std::string& assetPath);
    // docs/frame-order.md lists these updates in their order; keep it in step.
    void AddFrameUpdates();
    int RunAutoplay();

    ArenaOptions m_Options;
    std::ostream& m_Out;
    bool m_Headless = true;
    platform::IFramePacing* m_FramePacing = nullptr;
    platform::Application m_App;
    platform::ProcedureManager m_Procedures;
    GameComposition m_Composition;
    GameStartupLoader m_Loader;
    StartupContext m_Startup;
    bool m_Composed = false;
    bool m_Started = false;
    std::unique_ptr<FrameProfile> m_FrameProfile;
};

}  // namespace arena
