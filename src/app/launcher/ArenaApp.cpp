#include "app/launcher/ArenaApp.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <system_error>
#include <utility>

#include "ads/ADManager.h"
#include "app/autoplay/AutoplaySession.h"
#include "app/components/GameComponents.h"
#include "app/launcher/GameSoundSetup.h"
#include "app/launcher/GameUISetup.h"
#include "app/launcher/MatchActorsSetup.h"
#include "app/launcher/PrefabWarmup.h"
#include "app/procedures/ProcedureLaunch.h"
#include "app/procedures/ProcedureMain.h"
#include "app/procedures/ProcedurePreload.h"
#include "app/procedures/ProcedureSplash.h"
#include "core/DataManager.h"
#include "core/GameSetting.h"
#include "core/TimeManager.h"
#include "core/camera/SplashView.h"
#include "core/game/Game.h"
#include "core/level/LevelSceneManager.h"
#include "data/DataTableExtension.h"
#include "entity/EntityGroups.h"
#include "entity/EntityLogicTypes.h"
#include "entity/SingletonRegistry.h"
#include "entry/GameEntry.h"
#include "platform/app/IInputSource.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/scene/Scene.h"
#include "platform/settings/Language.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/frontend/FrontendComponents.h"
#include "ui/match/HUDComponent.h"

namespace arena {

using platform::Log;

namespace {

// Start-up takes a handful of frames; this many means a procedure is stuck.
constexpr int kMaxStartupFrames = 600;
// Headless runs stop when game time stands still this long with nobody to resume it. [Units: s]
constexpr double kMaxPausedSeconds = 3600.0;

volatile std::sig_atomic_t g_QuitSignal = 0;

void OnQuitSignal(int) {
    g_QuitSignal = 1;
}

// Until the device layer exists, the only outside input a headless run takes is a request to stop.
class SignalQuitSource : public platform::IInputSource {
public:
    SignalQuitSource() {
        g_QuitSignal = 0;
        m_PreviousInt = std::signal(SIGINT, OnQuitSignal);
        m_PreviousTerm = std::signal(SIGTERM, OnQuitSignal);
    }
    ~SignalQuitSource() override {
        std::signal(SIGINT, m_PreviousInt);
        std::signal(SIGTERM, m_PreviousTerm);
    }
    void PollInput() override {}
    bool QuitRequested() const override { return g_QuitSignal != 0; }

private:
    void (*m_PreviousInt)(int) = SIG_DFL;
    void (*m_PreviousTerm)(int) = SIG_DFL;
};

}  // namespace

platform::ApplicationOptions ArenaApp::MakeOptions(const ArenaOptions& arena) {
    platform::ApplicationOptions options;
    options.Headless = !arena.Windowed;
    options.MaxPausedSeconds = kMaxPausedSeconds;
    return options;
}

ArenaApp::ArenaApp(const ArenaOptions& options, std::ostream& out, SoundDeviceFactory soundDevice)
    : m_Options(options),
      m_Out(out),
      m_SoundDevice(std::move(soundDevice)),
      m_App(MakeOptions(options)),
      m_Settings(std::make_unique<platform::SettingsStore>(options.DataDir)),
      m_Loader(m_Config, m_Localization),
      m_Assets(platform::AssetRoot(options.AssetsDir.empty() ? DefaultAssetsDir() : options.AssetsDir)) {
    m_Headless = !options.Windowed;

    const std::uint64_t seed =
        (m_Headless || options.SeedGiven)
            ? options.Seed
            : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    platform::Random::SeedStreams(seed);

    const platform::Language language = platform::ParseLanguage(options.Language).value_or(platform::Language::English);
    m_Localization.SetLanguage(language);

    m_Startup.AssetsDir = options.AssetsDir.empty() ? DefaultAssetsDir() : options.AssetsDir;
    m_Startup.Language = platform::LanguageName(language);
    m_Loader.SetTableLoader(
        [this](const std::string& name, const std::string& assetPath) { return LoadDataTable(name, assetPath); });
    m_Startup.Loader = &m_Loader;
    m_Startup.OnStarted = [this] {
        m_Started = true;
        WarmEntityPrefabs(m_DataTables, m_Assets);
    };
    m_Startup.OnFailed = [this](const StartupFailure&) {
        // Windowed keeps the failure in the start-up context for the error screen; headless has no one to show
        // it to and exits.
        if (m_Headless) {
            m_App.RequestStop(1);
        }
    };

    GameEntry::DataTable = &m_DataTables;
    GameEntry::Event = &m_App.GetEventPool();
    GameEntry::Scheduler = &m_App.GetScheduler();
    GameEntry::Base = &m_App.GetBase();
    GameEntry::Config = &m_Config;
    GameEntry::Tuning = &m_Loader.Tuning();
    GameEntry::Localization = &m_Localization;
    GameEntry::Setting = m_Settings.get();
    WireWorld();
    StartServices();

    m_Procedures.Add(std::make_unique<ProcedureLaunch>(m_Startup));
    m_Procedures.Add(std::make_unique<ProcedureSplash>());
    m_Procedures.Add(std::make_unique<ProcedurePreload>(m_Startup));
    m_Procedures.Add(std::make_unique<ProcedureMain>(m_Startup));
    m_App.AddUpdate(platform::UpdateStage::Framework, "Procedure",
                    [this](float elapse, float realElapse) { m_Procedures.Update(elapse, realElapse); });
    AddFrameUpdates();
}

ArenaApp::~ArenaApp() {
    m_Procedures.Shutdown();
    // The entities go while the managers they report their hide to still exist (a food's logic is owned by the
    // food manager); the managers and modes, which hold handlers on the world below, go next.
    m_Entities.Shutdown();
    SingletonRegistry::ResetAll();
    m_UI.Shutdown();
    m_Tweens.KillAll();
    m_Nav.Detach();
    m_Animation.Detach();
    m_Scenes.Shutdown();
    m_Services.Shutdown();
    GameEntry::Sound = nullptr;
    GameEntry::Reset();
}

void ArenaApp::WireWorld() {
    // The saved settings (the user record among them) are read before anything asks for them.
    m_Settings->Load();
    platform::AssetParser::LayerTable layers;
    for (const auto& named : platform::PhysicsLayers::Named()) {
        layers.emplace(std::string(named.Name), named.Layer);
    }
    m_Assets.SetLayerNames(std::move(layers));
    RegisterGameComponents(m_Assets);

    m_Scenes.SetSceneSource(&m_SceneSource);
    m_Scenes.SetEventPool(&m_App.GetEventPool());
    m_Nav.Attach(m_Scenes);
    m_Nav.WatchScene(m_Entities.InstanceScene());
    m_Animation.Attach(m_Scenes);
    m_Animation.WatchScene(m_Entities.InstanceScene());
    // Entity colliders live in the entity manager's scene, which the scene manager does not hold.
    m_PhysicsSync.WatchScene(m_Entities.InstanceScene());
    m_Entities.UseAssetLoader(m_Assets);
    m_Entities.SetEventPool(&m_App.GetEventPool());
    RegisterEntityGroups(m_Entities);
    RegisterEntityLogics(m_Entities.LogicRegistry());
    RegisterFrontendEntityLogics(m_Entities.LogicRegistry());
    if (m_Options.MatchActors) {
        RegisterMatchActorLogics(m_Entities.LogicRegistry());
        RegisterMatchActorManagers();
    }
    SetUpGameUI(m_UI);
    HUDComponent::Create(m_UI);
    m_User.SetFoodsDefaultIdSource([] { return DataManager::Instance().FoodsDefaultID; });

    GameEntry::Scene = &m_Scenes;
    GameEntry::Entity = &m_Entities;
    GameEntry::Nav = &m_Nav;
    GameEntry::UI = &m_UI;
    GameEntry::Tween = &m_Tweens;
    GameEntry::User = &m_User;
    GameEntry::DebugKeys = &m_DebugKeys;

    LevelSceneManager::Instance().Attach(m_Scenes);
    LoadHomeScene();
    CreateSplashView();
}

void ArenaApp::StartServices() {
    // Headless runs play nothing but keep every request; a window is heard through the device it handed in.
    m_Sound = std::make_unique<platform::SoundManager>(CreateGameSoundDevice(m_SoundDevice, m_Startup.AssetsDir));
    SetUpGameSound(*m_Sound, m_Settings.get());
    StartBackgroundMusic(*m_Sound);
    GameEntry::Sound = m_Sound.get();

    GameServices::Options services;
    services.Headless = m_Headless;
    services.DataDirectory = m_Settings->DataDirectory();
    m_Services.Start(services);
}

void ArenaApp::LoadHomeScene() {
    // The home page is permanent: built at once, before any level loads beside it.
    auto home = std::make_unique<platform::Scene>("Home");
    std::string error;
    if (!m_Assets.BuildScene("Home", *home, error)) {
        Log::Error("The home scene cannot be built: {0}", error);
        return;
    }
    platform::Scene& scene = m_Scenes.AddLoadedScene(std::move(home));
    if (platform::GameObject* page = scene.Find("HomePage")) {
        GameEntry::HomePageTransform = &page->GetTransform();
    } else {
        Log::Error("The home scene has no object 'HomePage'.");
    }
}

void ArenaApp::CreateSplashView() {
    // The settings asset of the assets folder this run was given, never of the working directory.
    m_GameSetting = std::make_unique<GameSetting>(GameSetting::SettingAsset(m_Startup.AssetsDir));
    m_GameSetting->Awake();
    platform::GameObject& splash = m_UI.Root().CreateChild("SplashView");
    splash.AddComponent<platform::CanvasGroup>();
    splash.CreateChild("splash_health").AddComponent<platform::CanvasGroup>();
    platform::GameObject& progress = splash.CreateChild("progress");
    progress.CreateChild("progressBar").AddComponent<platform::Image>().FillAmount = 0.0f;
    progress.CreateChild("progressTip").AddComponent<platform::Text>();
    SplashView& view = splash.AddComponent<SplashView>();
    view.ShowHealthBySetting(GameSetting::Instance().Setting.AntiAddict,
                             m_Localization.GetLanguage() == platform::Language::ChineseSimplified);
    view.StartSimulate();
}

void ArenaApp::AddFrameUpdates() {
    using platform::UpdateStage;
    // The scenes move first; the step then sees where everything is and sends that step's trigger contacts.
    m_App.AddPhysicsStep("Physics", [this](float step) {
        m_Scenes.FixedUpdateScenes(step);
        m_Entities.InstanceScene().FixedUpdate(step);
        m_PhysicsSync.Step(step);
    });
    m_App.AddUpdate(UpdateStage::Framework, "Scene", [this](float elapse, float realElapse) {
        m_Scenes.Update(elapse, realElapse);
        m_Scenes.UpdateScenes(elapse);
    });
    m_App.AddUpdate(UpdateStage::Framework, "Navigation", [this](float elapse, float) { m_Nav.Update(elapse); });
    m_App.AddUpdate(UpdateStage::Framework, "UI",
                    [this](float elapse, float realElapse) { m_UI.Update(elapse, realElapse); });
    m_App.AddUpdate(UpdateStage::Framework, "Services",
                    [this](float, float realElapse) { m_Services.Update(realElapse); });
    m_App.AddUpdate(UpdateStage::GameManagers, "Game", [](float elapse, float) { Game::Instance().Update(elapse); });
    m_App.AddUpdate(UpdateStage::GameManagers, "TimeManager",
                    [](float elapse, float) { TimeManager::Instance().Update(elapse); });
    m_App.AddUpdate(UpdateStage::GameManagers, "ADManager",
                    [](float elapse, float) { ADManager::Instance().Update(elapse); });
    if (m_Options.MatchActors) {
        AddMatchManagerUpdates(m_App);
    }
    m_App.AddUpdate(UpdateStage::EntityLogics, "Entity", [this](float elapse, float realElapse) {
        m_Entities.Update(elapse, realElapse);
        // The components on entity objects besides their logics (animators, markers).
        m_Entities.InstanceScene().Update(elapse);
    });
    m_App.AddUpdate(UpdateStage::Tweens, "Tween",
                    [this](float elapse, float realElapse) { m_Tweens.Update(elapse, realElapse); });
    // Poses after the animators advanced this frame, before the camera and the HUD read the moved anchors.
    m_App.AddUpdate(UpdateStage::LateUpdate, "Animation", [this](float, float) { m_Animation.Update(); });
    m_App.AddUpdate(UpdateStage::LateUpdate, "Scene", [this](float elapse, float) {
        m_Scenes.LateUpdateScenes(elapse);
        m_Entities.InstanceScene().LateUpdate(elapse);
        m_Scenes.FlushDestroyed();
        m_Entities.InstanceScene().FlushDestroyed();
        m_DebugKeys.EndFrame();
    });
    // After the camera has followed its target, so the bars sit where this frame draws the towers and players.
    m_App.AddUpdate(UpdateStage::LateUpdate, "HUD", [](float, float) {
        if (GameEntry::HUD != nullptr) {
            GameEntry::HUD->RefreshHUD();
        }
    });
}

StartupLoadResult ArenaApp::LoadDataTable(const std::string& name, const std::string& assetPath) {
    const platform::DataTableLoadResult result = DataTableExtension::LoadDataTable(m_DataTables, name, assetPath);
    if (!result.Ok) {
        return StartupLoadResult::Failure(result.Message);
    }
    for (const platform::DataTableBase* table : m_DataTables.GetAllDataTables()) {
        if (table->FullName() == name) {
            return StartupLoadResult::Success(table->Count());
        }
    }
    return StartupLoadResult::Success();
}

int ArenaApp::RunAutoplay() {
    AutoplayOptions options;
    options.Matches = m_Options.Matches;
    options.Level = m_Options.Level;
    options.Champ = m_Options.Champ;
    options.ReportMemory = m_Options.ReportMemory;
    options.PilotProfile = m_Options.PilotProfile;
    options.Seed = m_Options.Seed;
    AutoplaySession session(m_App, m_Entities, m_UI, options, m_Out);
    return session.Run();
}

std::string ArenaApp::DefaultAssetsDir() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const std::filesystem::path beside = exe.parent_path() / "assets";
        if (std::filesystem::is_directory(beside, ec)) {
            return beside.string();
        }
    }
    return std::string(ARENA_SOURCE_DIR) + "/assets";
}

bool ArenaApp::RunStartup() {
    if (m_Procedures.CurrentProcedure() == nullptr) {
        m_Procedures.StartProcedure<ProcedureLaunch>();
    }
    for (int frame = 0; frame < kMaxStartupFrames && !m_Started && !m_Startup.Failure; ++frame) {
        m_App.RunFrame();
        if (m_App.StopRequested()) {
            break;
        }
    }
    if (m_Startup.Failure) {
        return false;
    }
    if (!m_Started && !m_App.StopRequested()) {
        Log::Error("Start-up did not reach the main procedure within {0} frames.", kMaxStartupFrames);
        m_App.RequestStop(1);
    }
    return m_Started;
}

int ArenaApp::Run() {
    SignalQuitSource signals;
    m_App.SetInput(&signals);
    if (AutoplaySession::KeepsRecordInMemory(m_Options.Autoplay && (m_Options.Level || m_Options.Champ),
                                             !m_Options.DataDir.empty())) {
        Log::Info("A forced level or championship plays in memory; '{0}' is not written.",
                  m_Settings->FilePath().string());
        m_Settings->SetMemoryOnly(true);
    }
    if (m_Options.Autoplay && m_Options.Level) {
        AutoplaySession::ForceLevel(*m_Settings, *m_Options.Level);
    } else if (m_Options.Autoplay && m_Options.Champ) {
        AutoplaySession::ForceChamp(*m_Settings, *m_Options.Champ);
    }
    const bool started = RunStartup();
    int status = m_App.ExitCode();
    if (!started) {
        // A windowed run would keep showing the error; every run is headless for now.
        status = status != 0 ? status : 1;
    } else if (m_Options.Autoplay) {
        status = RunAutoplay();
    } else if (m_Options.QuitAfter >= 0.0) {
        status = m_App.RunFor(m_Options.QuitAfter);
    } else {
        status = m_App.Run();
    }
    m_App.SetInput(nullptr);
    return status;
}

}  // namespace arena
