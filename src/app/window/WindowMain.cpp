#include "app/window/WindowMain.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <utility>

#include "ads/DesktopNativeDevice.h"
#include "app/autoplay/AutoplaySession.h"
#include "app/launcher/ArenaApp.h"
#include "app/launcher/ArenaMain.h"
#include "app/launcher/CommandLine.h"
#include "app/window/AdOverlaySource.h"
#include "app/window/FrameStats.h"
#include "app/window/PacedRenderer.h"
#include "app/window/SplashOverlaySource.h"
#include "app/window/ToastOverlaySource.h"
#include "app/window/WindowArgs.h"
#include "app/window/WindowMatchStarter.h"
#include "app/window/WindowSoundDevice.h"
#include "app/window/WindowUISize.h"
#include "core/CampPalette.h"
#include "entry/GameEntry.h"
#include "platform/app/BaseComponent.h"
#include "platform/app/FrameClock.h"
#include "platform/app/FramePacing.h"
#include "platform/base/Log.h"
#include "platform/device/SdlInputSource.h"
#include "platform/device/SdlWindow.h"
#include "platform/render/GlesRenderer.h"
#include "platform/render/UIOverlay.h"
#include "platform/settings/Language.h"
#include "platform/ui/TextScale.h"
#include "platform/ui/UIManager.h"
#include "platform/ui/UIPointerPress.h"
#include "ui/match/FormKeyControl.h"

namespace arena {

using platform::Log;

namespace {

// Either variable is enough, and an empty value counts as unset.
bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x != nullptr && *x != '\0') || (wayland != nullptr && *wayland != '\0');
}

// Without a window nobody steers: the computer pilot plays, as `--headless --autoplay` would.
int RunHeadlessAutoplay(std::vector<std::string> args, std::ostream& out, std::ostream& err) {
    // Flags already given are not added twice.
    for (const char* flag : {"--headless", "--autoplay"}) {
        if (std::find(args.begin(), args.end(), flag) == args.end()) {
            args.emplace_back(flag);
        }
    }
    return ArenaMain(args, out, err);
}

// A screenshot draws this much game time before its frame, so whatever loads or fades in on drawing is there.
constexpr double ScreenshotDrawnSeconds = 1.0;  // [Units: s]

// Frames a screenshot waits for its form before it gives up: twenty minutes at the fixed step.
constexpr int FormPatienceFrames = 20 * 60 * 60;

// Runs frames until the named form is open; 0 at once without a name, 1 (with a message) when it never opens.
int WaitForForm(ArenaApp& app, const std::string& form) {
    if (form.empty()) {
        return 0;
    }
    for (int frame = 0; frame < FormPatienceFrames && !app.App().StopRequested(); ++frame) {
        if (app.UI().HasUIForm(form)) {
            return 0;
        }
        app.App().RunFrame();
    }
    if (app.App().StopRequested()) {
        return app.App().ExitCode();
    }
    Log::Error("arena: the form '{0}' did not open within {1} frames; the screenshot shows what is there.", form,
               FormPatienceFrames);
    return 1;
}

// "key:NAME": the key's action on the forms, as the keyboard sends it; false when NAME is no such key.
bool PressKey(ArenaApp& app, const std::string& name) {
    FormKeyControl& keys = app.FormKeys();
    static const std::pair<const char*, platform::NavDirection> directions[] = {
        {"key:Up", platform::NavDirection::Up},
        {"key:Down", platform::NavDirection::Down},
        {"key:Left", platform::NavDirection::Left},
        {"key:Right", platform::NavDirection::Right}};
    for (const auto& [key, direction] : directions) {
        if (name == key) {
            keys.Navigate(direction);
            return true;
        }
    }
    if (name == "key:Escape") {
        keys.Back();
    } else if (name == "key:Enter") {
        keys.Submit();
    } else {
        return false;
    }
    return true;
}

// The gap before a press: game time, or frames while the game stands still (a match paused by key:Escape).
int WaitPressGap(ArenaApp& app) {
    if (!GameEntry::Base->IsGamePaused()) {
        return app.App().RunFor(WindowArgs::PressGap);
    }
    const double frames = WindowArgs::PressGap / app.App().Options().FixedFrameSeconds;
    for (int frame = 0; frame < static_cast<int>(frames) && !app.App().StopRequested(); ++frame) {
        app.App().RunFrame();
    }
    return app.App().ExitCode();
}

// Presses each named UI object through the pointer path, as a finger would; 1 when one is not shown.
int PressInTurn(ArenaApp& app, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        const int status = WaitPressGap(app);
        if (status != 0) {
            return status;
        }
        if (name.starts_with("key:")) {
            if (!PressKey(app, name)) {
                Log::Error("arena: '{0}' is no key the game knows; the screenshot shows what is there.", name);
                return 1;
            }
            // A key's form fades in like a pressed one's: give it the same gap.
            if (const int after = WaitPressGap(app); after != 0) {
                return after;
            }
            continue;
        }
        platform::GameObject* object = platform::UIPointerPress::FindActive(app.UI().Root(), name);
        glm::vec2 at{0.0f};
        if (object == nullptr || !platform::UIPointerPress::Centre(*object, at)) {
            Log::Error("arena: nothing named '{0}' is shown to press; the screenshot shows what is there.", name);
            return 1;
        }
        platform::UIPointerPress::PressAt(app.UI().Router(), at);
        app.App().RunFrame();
    }
    return 0;
}

}  // namespace

int WindowMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (!args.empty() && args[0] == "balance") {
        // The runner takes its own options and needs no window; its workers are headless.
        return ArenaMain(args, out, err);
    }
    FrameStats frameStats;
    WindowArgs window;
    ArenaOptions options;
    std::string error;
    if (!WindowArgs::Parse(args, window, error) || !CommandLine::Parse(window.Rest, options, error)) {
        err << "arena: " << error << '\n' << CommandLine::Usage() << WindowArgs::Usage();
        return 2;
    }
    if (options.Help) {
        out << CommandLine::Usage() << WindowArgs::Usage() << CommandLine::Options() << WindowArgs::Options();
        return 0;
    }
    if ((options.Check || options.Headless) && !window.Screenshot.empty()) {
        err << "arena: option '--screenshot' needs a window; it cannot be used with "
            << (options.Check ? "'check'" : "'--headless'") << ".\n";
        return 2;
    }
    if (window.FrameStats) {
        // Headless shapes profile their logic frames instead.
        window.Rest.emplace_back("--frame-stats");
    }
    if (options.Check || options.Headless) {
        return ArenaMain(window.Rest, out, err);
    }
    if (!HasDisplay()) {
        if (!window.Screenshot.empty()) {
            err << "arena: no display for the screenshot.\n";
            return 1;
        }
        Log::Info("No display; running headless autoplay.");
        return RunHeadlessAutoplay(window.Rest, out, err);
    }

    platform::WindowOptions windowOptions;
    windowOptions.Width = window.Width;
    windowOptions.Height = window.Height;
    windowOptions.FitToDisplay = window.Width == 0 || window.Height == 0;
    windowOptions.Fullscreen = window.Fullscreen;
    // A screenshot run must not wait for the display's refresh on every frame.
    windowOptions.VSync = window.Screenshot.empty() && window.Vsync;
    std::unique_ptr<platform::SdlWindow> surface = platform::SdlWindow::Create(windowOptions);
    if (surface == nullptr) {
        if (!window.Screenshot.empty()) {
            err << "arena: no window for the screenshot.\n";
            return 1;
        }
        Log::Warning("No window could be opened; running headless autoplay.");
        return RunHeadlessAutoplay(window.Rest, out, err);
    }

    options.Windowed = true;
    if (!window.Screenshot.empty()) {
        // The same seed shows the same frame: no clock seed, and the fixed step below.
        options.SeedGiven = true;
    }
    ArenaApp app(options, out, CreateWindowSoundDevice);
    WindowMatchStarter::ForceMatch(options);
    WindowMatchStarter starter(options, app.UI());
    if (window.TextSize != 0) {
        platform::TextScale::SetPercent(window.TextSize);
    }
    bool comfortApplied = false;
    app.App().AddUpdate(
        platform::UpdateStage::Framework, "WindowComfortOptions", [&app, &window, &comfortApplied](float, float) {
            if (comfortApplied || app.UI().GetAllLoadedUIForms().empty()) {
                return;
            }
            comfortApplied = true;
            if (window.Palette) {
                CampPalette::Use(*window.Palette);
            }
            if (!window.SwitchLanguage.empty()) {
                app.Composition().Languages().SwitchLanguage(
                    platform::ParseLanguage(window.SwitchLanguage).value_or(platform::Language::English));
            }
        });
    if (WindowMatchStarter::Wanted(options)) {
        app.App().AddUpdate(platform::UpdateStage::Framework, "WindowMatchStarter",
                            [&starter](float elapse, float) { starter.Update(elapse); });
    }
    platform::GlesRenderer renderer(*surface, app.Scenes());
    renderer.SetRenderSettings(&app.Scenes().Lighting());
    renderer.AddScene(app.Entities().InstanceScene());
    platform::UIOverlay ui([&app] { return std::vector<platform::GameObject*>{&app.UI().Root()}; },
                           options.AssetsDir.empty() ? ArenaApp::DefaultAssetsDir() : options.AssetsDir);
    ui.SetLanguage(app.Startup().Language);
    app.Composition().Languages().AddListener(
        [&ui](platform::Language language) { ui.SetLanguage(platform::LanguageName(language)); });
    // Drawn in this order over the UI: the loading screen, a full-screen ad over it, toasts over everything.
    SplashOverlaySource splash;
    AdOverlaySource ads(app.Services().Plugin());
    const DesktopNativeDevice* device = app.Services().NativeDevice();
    ToastOverlaySource toasts(device != nullptr ? &device->Toasts() : nullptr);
    ui.Overlays().AddSource(&splash);
    ui.Overlays().AddSource(&ads);
    ui.Overlays().AddSource(&toasts);
    renderer.AddOverlayPass([&ui, &renderer, &frameStats](const glm::ivec2& size) {
        const int calls = ui.Draw(size);
        frameStats.FrameDone(renderer.Stats().DrawCalls + calls);
        return calls;
    });

    // A screenshot run is never paced: it draws on the fixed step as fast as it can.
    platform::SteadyPacingClock pacingClock;
    platform::FramePacing pacing(
        pacingClock, [&surface](bool on) { return surface->SetVsync(on); }, windowOptions.VSync);
    pacing.SetFrameCap(window.Screenshot.empty() ? window.FrameCap : 0);
    PacedRenderer paced(renderer, pacing);
    if (window.Screenshot.empty()) {
        // The comfort page's saved cap and vsync first; an option given for this run wins over them.
        app.SetFramePacing(&pacing);
        if (window.FrameCapGiven) {
            pacing.SetFrameCap(window.FrameCap);
        }
        if (window.VsyncGiven) {
            pacing.SetVsync(window.Vsync);
        }
    }

    platform::SdlInputSource input(*surface);
    input.Router().SetPointerRouter(&app.UI().Router());
    input.Router().SetOverlayLayer(&ui.Overlays());
    WindowUISize::Follow(*surface, input, app.UI());
    input.Router().OnBack.Add([] { Log::Debug("Back key."); });
    input.Router().SetFormKeys(&app.FormKeys());
    app.App().SetRenderer(&paced);
    app.App().SetInput(&input);
    if (!window.Screenshot.empty()) {
        app.App().SetClock(std::make_unique<platform::FixedFrameClock>(app.App().Options().FixedFrameSeconds));
    }

    int status = 0;
    if (!app.RunStartup()) {
        status = app.App().ExitCode() != 0 ? app.App().ExitCode() : 1;
    } else if (auto bad = AutoplaySession::CheckForcedRows(options.Level, options.Champ)) {
        err << "arena: " << *bad << '\n';
        status = 2;
    } else if (auto badPilot =
                   options.Autoplay ? AutoplaySession::CheckPilotRung(options.PilotProfile) : std::nullopt) {
        err << "arena: " << *badPilot << '\n';
        status = 2;
    } else if (!window.Screenshot.empty()) {
        // Only the last moments are drawn: the frames before are never seen, and drawing each one would make a
        // screenshot of a result screen take as long as the match. The game runs the same without a renderer.
        app.App().SetRenderer(nullptr);
        status = WaitForForm(app, window.WhenForm);
        const double drawn = std::min(window.After, ScreenshotDrawnSeconds);
        if (status == 0) {
            status = PressInTurn(app, window.Presses);
        }
        if (status == 0) {
            status = app.App().RunFor(window.After - drawn);
        }
        app.App().SetRenderer(&renderer);
        if (status == 0) {
            status = app.App().RunFor(drawn);
        }
        renderer.RequestScreenshot(window.Screenshot);
        app.App().RunFrame();
        if (renderer.ScreenshotPending() || !renderer.LastScreenshotOk()) {
            err << "arena: the screenshot '" << window.Screenshot << "' was not written.\n";
            status = 1;
        } else {
            out << "Screenshot " << window.Screenshot << " after " << window.After << " s ("
                << renderer.Stats().DrawCalls << " draw calls)." << std::endl;
        }
    } else if (options.QuitAfter >= 0.0) {
        status = app.App().RunFor(options.QuitAfter);
    } else {
        status = app.App().Run();
    }
    if (window.FrameStats) {
        frameStats.Print(out);
    }
    ui.Overlays().RemoveSource(&toasts);
    ui.Overlays().RemoveSource(&ads);
    ui.Overlays().RemoveSource(&splash);
    app.App().SetRenderer(nullptr);
    app.App().SetInput(nullptr);
    app.SetFramePacing(nullptr);
    input.Router().SetFormKeys(nullptr);
    return status;
}

}  // namespace arena
