#include "app/window/WindowMain.h"

#include <memory>
#include <ostream>

#include "app/launcher/ArenaApp.h"
#include "app/launcher/ArenaMain.h"
#include "app/launcher/CommandLine.h"
#include "app/window/WindowArgs.h"
#include "platform/app/FrameClock.h"
#include "platform/base/Log.h"
#include "platform/device/SdlInputSource.h"
#include "platform/device/SdlWindow.h"
#include "platform/render/GlesRenderer.h"
#include "platform/render/UiOverlay.h"

namespace arena {

using platform::Log;

int WindowMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    WindowArgs window;
    ArenaOptions options;
    std::string error;
    if (!WindowArgs::Parse(args, window, error) || !CommandLine::Parse(window.Rest, options, error)) {
        err << "arena: " << error << '\n' << CommandLine::Usage() << WindowArgs::Usage();
        return 2;
    }
    if (options.Help) {
        out << CommandLine::Usage() << WindowArgs::Usage();
        return 0;
    }
    if (options.Check || options.Headless) {
        return ArenaMain(window.Rest, out, err);
    }

    platform::WindowOptions windowOptions;
    windowOptions.Width = window.Width;
    windowOptions.Height = window.Height;
    windowOptions.Fullscreen = window.Fullscreen;
    // A screenshot run must not wait for the display's refresh on every frame.
    windowOptions.VSync = window.Screenshot.empty();
    std::unique_ptr<platform::SdlWindow> surface = platform::SdlWindow::Create(windowOptions);
    if (surface == nullptr) {
        if (!window.Screenshot.empty()) {
            err << "arena: no window for the screenshot.\n";
            return 1;
        }
        Log::Warning("No window could be opened; running headless.");
        return ArenaMain(window.Rest, out, err);
    }

    ArenaApp app(options, out);
    platform::GlesRenderer renderer(*surface, app.Scenes());
    platform::UiOverlay ui([&app] { return std::vector<platform::GameObject*>{&app.UI().Root()}; },
                           options.AssetsDir.empty() ? ArenaApp::DefaultAssetsDir() : options.AssetsDir);
    renderer.AddOverlayPass([&ui](const glm::ivec2& size) { return ui.Draw(size); });
    platform::SdlInputSource input(*surface);
    input.Router().SetPointerRouter(&app.UI().Router());
    app.UI().SetScreenSize(glm::vec2(surface->DrawableSize()));
    input.OnResized.Add([&app](const glm::ivec2& size) { app.UI().SetScreenSize(glm::vec2(size)); });
    input.Router().OnBack.Add([] { Log::Debug("Back key."); });
    app.App().SetRenderer(&renderer);
    app.App().SetInput(&input);
    if (window.Screenshot.empty()) {
        // Screenshots keep the fixed headless step so the same seed shows the same frame.
        app.App().SetClock(std::make_unique<platform::SteadyFrameClock>(app.App().Options().MaxFrameSeconds));
    }

    int status = 0;
    if (!app.RunStartup()) {
        status = app.App().ExitCode() != 0 ? app.App().ExitCode() : 1;
    } else if (!window.Screenshot.empty()) {
        status = app.App().RunFor(window.After);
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
    app.App().SetRenderer(nullptr);
    app.App().SetInput(nullptr);
    return status;
}

}  // namespace arena
