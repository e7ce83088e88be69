#include "app/launcher/ArenaApp.h"

#include "app/launcher/ComfortEffects.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ostream>
#include <utility>

#include "ads/ADManager.h"
#include "app/autoplay/AutoplaySession.h"
#include "app/launcher/AssetsLocation.h"
#include "app/launcher/MatchActorsSetup.h"
#include "app/launcher/PrefabWarmup.h"
#include "app/procedures/ProcedureLaunch.h"
#include "app/procedures/ProcedureMain.h"
#include "app/procedures/ProcedurePreload.h"
#include "app/procedures/ProcedureSplash.h"
#include "core/TimeManager.h"
#include "core/game/Game.h"
#include "data/DataTableExtension.h"
#include "entry/GameEntry.h"
#include "platform/app/IInputSource.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/settings/Language.h"
#include "ui/match/HUDComponent.h"

namespace arena {

using platform::Log;

namespace {

// Start-up takes a handful of frames; this many means a procedure is stuck.
constexpr int kMaxStartupFrames = 600;
// Headless runs stop when game time stands still this long with nobody to resume it. [Units: s]
constexpr double kMaxPausedSeconds = 3600.0;

// The handler does nothing but set this flag, because very little is allowed inside a signal
// handler; QuitRequested reads it from ordinary code.
volatile std::sig_atomic_t g_QuitSignal = 0;

void OnQuitSignal(int) {
    g_QuitSignal = 1;
}

// Until the device layer exists, the only outside input a headless run takes is a request to stop.
class SignalQuitSource : public platform::IInputSource {
public:
    SignalQuitSource() {
        // Cleared before the handlers go in: a signal left from an earlier run in this process is
        // forgotten, while one that arrives right after installation is kept.
        g_QuitSignal = 0;
        m_PreviousInt = std::signal(SIGINT, OnQuitSignal);
        m_PreviousTerm = std::signal(SIGTERM, OnQuitSignal);
    }
    ~SignalQuitSource() override {
        // The earlier handlers come back, so outside Run the process reacts to these signals as it
        // did before.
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

// Static because the constructor's initializer list calls it to build m_App, when most members do
// not exist yet.
platform::ApplicationOptions ArenaApp::MakeOptions(const ArenaOptions& arena) {
    platform::ApplicationOptions options;
    options.Headless = !arena.Windowed;
    options.MaxPausedSeconds = kMaxPausedSeconds;
    return options;
}

ArenaOptions ArenaApp::Resolved(ArenaOptions options) {
    if (options.AssetsDir.empty()) {
        options.AssetsDir = DefaultAssetsDir();
    }
    return options;
}

ArenaApp::ArenaApp(const ArenaOptions& options, std::ostream& out, SoundDeviceFactory soundDevice)
    : m_Options(Resolved(options)),
      m_Out(out),
      m_App(MakeOptions(options)),
      m_Composition(m_App, m_Options, std::move(soundDevice)),
      m_Loader(m_Composition.Config(), m_Composition.Localization(), m_Composition.Tuning()) {
    m_Headless = !options.Windowed;

    const std::uint64_t seed =
        (m_Headless || options.SeedGiven)
            ? options.Seed
            : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    platform::Random::SeedStreams(seed);

    const platform::Language language = platform::ParseLanguage(options.Language).value_or(platform::Language::English);
    m_Composition.Localization().SetLanguage(language);

    // Says which copy a run reads, so a start from another folder or an installed copy can be checked.
    platform::Log::Info("Assets in '{0}'.", m_Options.AssetsDir);
    m_Startup.AssetsDir = m_Options.AssetsDir;
    m_Startup.Language = platform::LanguageName(language);
    m_Loader.SetTableLoader(
        [this](const std::string& name, const std::string& assetPath) { return LoadDataTable(name, assetPath); });
    m_Startup.Loader = &m_Loader;
    m_Startup.OnStarted = [this] {
        m_Started = true;
        WarmEntityPrefabs(m_Composition.DataTables(), m_Composition.Assets());
    };
    m_Startup.OnFailed = [this](const StartupFailure&) {
        // Windowed keeps the failure in the start-up context for the error screen; headless has no one to show
        // it to and exits.
        if (m_Headless) {
            m_App.RequestStop(1);
        }
    };

    if (m_Headless && options.FrameStats) {
        m_FrameProfile = std::make_unique<FrameProfile>(
            [] { return Game::HasInstance() && Game::Instance().State == GameState::Start; });
        m_App.SetFrameObserver(m_FrameProfile.get());
    }

    m_Composition.UseStartupData(m_Startup);
    m_Composed = m_Composition.Compose();
    if (m_Composed && !options.LanguageGiven) {
        // A language chosen on the comfort page wins over the default one, before any dictionary is read.
        const platform::Language saved = m_Composition.Comfort().Get().Language;
        if (saved != platform::Language::Unspecified && saved != language) {
            m_Composition.Localization().SetLanguage(saved);
            m_Startup.Language = platform::LanguageName(saved);
        }
    }
    if (!m_Composed) {
        // Nothing runs on a world with a hole in it; both shapes exit with the check's verdict.
        m_App.RequestStop(1);
        return;
    }

    m_Procedures.Add(std::make_unique<ProcedureLaunch>(m_Startup));
    m_Procedures.Add(std::make_unique<ProcedureSplash>());
    m_Procedures.Add(std::make_unique<ProcedurePreload>(m_Startup));
    m_Procedures.Add(std::make_unique<ProcedureMain>(m_Startup));
    m_App.AddUpdate(platform::UpdateStage::Framework, "Procedure",
                    [this](float elapse, float realElapse) { m_Procedures.Update(elapse, realElapse); });
    AddFrameUpdates();
}

ArenaApp::~ArenaApp() {
    m_App.SetFrameObserver(nullptr);
    m_Procedures.Shutdown();
    m_Composition.Shutdown();
}

void ArenaApp::AddFrameUpdates() {
    using platform::UpdateStage;
    // The scenes move first; the step then sees where everything is and sends that step's trigger contacts.
    m_App.AddPhysicsStep("Physics", [this](float step) {
        m_Composition.Scenes().FixedUpdateScenes(step);
        m_Composition.Entities().InstanceScene().FixedUpdate(step);
        m_Composition.PhysicsSync().Step(step);
    });
    m_App.AddUpdate(UpdateStage::Framework, "Scene", [this](float elapse, float realElapse) {
        m_Composition.Scenes().Update(elapse, realElapse);
        m_Composition.Scenes().UpdateScenes(elapse);
    });
    m_App.AddUpdate(UpdateStage::Framework, "Navigation",
                    [this](float elapse, float) { m_Composition.Nav().Update(elapse); });
    m_App.AddUpdate(UpdateStage::Framework, "UI",
                    [this](float elapse, float realElapse) { m_Composition.UI().Update(elapse, realElapse); });
    if (!m_Options.Unwatched) {
        // Headless runs take no keys; pressing one updates the focus first anyway.
        m_App.AddUpdate(UpdateStage::Framework, "FormKeys",
                        [this](float, float) { m_Composition.FormKeys().Update(); });
    }
    m_App.AddUpdate(UpdateStage::Framework, "Services",
                    [this](float, float realElapse) { m_Composition.Services().Update(realElapse); });
    m_App.AddUpdate(UpdateStage::GameManagers, "Game", [](float elapse, float) { Game::Instance().Update(elapse); });
    m_App.AddUpdate(UpdateStage::GameManagers, "TimeManager",
                    [](float elapse, float) { TimeManager::Instance().Update(elapse); });
    m_App.AddUpdate(UpdateStage::GameManagers, "ADManager",
                    [](float elapse, float) { ADManager::Instance().Update(elapse); });
    if (m_Options.MatchActors) {
        AddMatchManagerUpdates(m_App);
    }
    m_App.AddUpdate(UpdateStage::EntityLogics, "Entity", [this](float elapse, float realElapse) {
        m_Composition.Entities().Update(elapse, realElapse);
        // The components on entity objects besides their logics (animators, markers).
        m_Composition.Entities().InstanceScene().Update(elapse);
    });
    m_App.AddUpdate(UpdateStage::Tweens, "Tween",
                    [this](float elapse, float realElapse) { m_Composition.Tweens().Update(elapse, realElapse); });
    // Poses after the animators advanced this frame, before the camera and the HUD read the moved anchors.
    m_App.AddUpdate(UpdateStage::LateUpdate, "Animation", [this](float, float) { m_Composition.Animation().Update(); });
    m_App.AddUpdate(UpdateStage::LateUpdate, "Scene", [this](float elapse, float) {
        m_Composition.Scenes().LateUpdateScenes(elapse);
        m_Composition.Entities().InstanceScene().LateUpdate(elapse);
        m_Composition.Scenes().FlushDestroyed();
        m_Composition.Entities().InstanceScene().FlushDestroyed();
        m_Composition.DebugKeys().EndFrame();
    });
    // After the camera has followed its target, so the bars sit where this frame draws the towers and players.
    m_App.AddUpdate(UpdateStage::LateUpdate, "HUD", [placing = !m_Options.Unwatched](float, float) {
        GameEntry::HUD->SetPlacing(placing);
        GameEntry::HUD->RefreshHUD();
    });
}

StartupLoadResult ArenaApp::LoadDataTable(const std::string& name, const std::string& assetPath) {
    const platform::DataTableLoadResult result =
        DataTableExtension::LoadDataTable(m_Composition.DataTables(), name, assetPath);
    if (!result.Ok) {
        return StartupLoadResult::Failure(result.Message);
    }
    for (const platform::DataTableBase* table : m_Composition.DataTables().GetAllDataTables()) {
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
    AutoplaySession session(m_App, m_Composition.Entities(), m_Composition.UI(), options, m_Out);
    return session.Run();
}

std::string ArenaApp::DefaultAssetsDir() {
    return AssetsLocation::Find(AssetsLocation::Program(), ARENA_SOURCE_DIR).string();
}

bool ArenaApp::RunStartup() {
    if (!m_Composed) {
        return false;
    }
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
    if (!m_Composed) {
        // Refused before anything could touch the record.
        return 1;
    }
    SignalQuitSource signals;
    m_App.SetInput(&signals);
    if (AutoplaySession::KeepsRecordInMemory(m_Options.Autoplay && (m_Options.Level || m_Options.Champ),
                                             !m_Options.DataDir.empty())) {
        Log::Info("A forced level or championship plays in memory; '{0}' is not written.",
                  m_Composition.Settings().FilePath().string());
        m_Composition.Settings().SetMemoryOnly(true);
    }
    if (m_Options.Autoplay && m_Options.Level) {
        AutoplaySession::ForceLevel(m_Composition.Settings(), *m_Options.Level);
    } else if (m_Options.Autoplay && m_Options.Champ) {
        AutoplaySession::ForceChamp(m_Composition.Settings(), *m_Options.Champ);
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

void ArenaApp::PrintFrameProfile(std::ostream& out) const {
    if (m_FrameProfile != nullptr) {
        m_FrameProfile->Print(out);
    }
}

void ArenaApp::SetFramePacing(platform::IFramePacing* pacing) {
    m_FramePacing = pacing;
    if (m_Composed) {
        m_Composition.Effects().SetFramePacing(pacing);
    }
}

}  // namespace arena
