/*
 * Runs the windowed game in a real SDL window and checks that its UI canvas follows the window's
 * size and still takes clicks and keys there. The fixture saves a user into a scratch data
 * directory, starts the app on it and steps frames until the home form shows its battle button.
 * The tests then resize the window or push SDL events, and step more frames, because the app acts
 * on them only while a frame runs. Pixel size, canvas size and scale are compared once they agree.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "TestDisplay.h"
#include "app/launcher/ArenaApp.h"
#include "app/launcher/DesktopSDKSettingsFile.h"
#include "app/window/WindowSoundDevice.h"
#include "app/window/WindowUISize.h"
#include "core/game/Game.h"
#include "platform/app/FrameClock.h"
#include "platform/device/SdlInputSource.h"
#include "platform/scene/GameObject.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIManager.h"
#include "platform/ui/UIPointerPress.h"
#include "support/TestWorld.h"
#include "user/UserComponent.h"
#include "user/UserSettingJson.h"

namespace {

using namespace arena;

// Past the tutorial, so the game opens on the home with its battle button.
constexpr int kLogicLevel = 2;
// At 10 ms of real delay a frame, this allows at least 1.2 seconds for a size change.
constexpr int kFramesToSettle = 120;

// The windowed game on the home form, its UI following the real window through SDL's events.
class WindowSizeTest : public ::testing::Test {
protected:
    // A skip or a failed ASSERT returns from here at once, leaving the later members null;
    // TearDown still runs and has to cope with that.
    void SetUp() override {
        if (!rendertest::TestDisplay::Available()) {
            GTEST_SKIP() << "no display: " << rendertest::TestDisplay::Reason();
        }
        // Resizable and shown, as the game's own window is (an unmapped window never goes full screen).
        platform::WindowOptions resizable;
        resizable.Title = "resize";
        resizable.VSync = false;
        window = platform::SdlWindow::Create(resizable);
        ASSERT_NE(window, nullptr) << "no window could be opened";
        // The process id keeps test processes running side by side out of each other's data, and
        // the removal below clears what an earlier process with the same id left behind.
        dataDir = std::filesystem::temp_directory_path() / ("arena-window-size-" + std::to_string(getpid()));
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        // The user must be on disk before the app is built, since the app gets the same directory
        // through options.DataDir.
        platform::SettingsStore store(dataDir);
        store.SetJson(UserComponent::SettingKey,
                      UserSettingToJson(arena::testing::TestWorld::UserAtLevel(kLogicLevel)));
        ASSERT_TRUE(store.Save());
        std::ofstream sdk(dataDir / DesktopSDKSettingsFile::FileName);
        sdk << R"({"VideoSeconds": 0, "InterstitialSeconds": 0, "AdLoadSeconds": 0, "SplashSeconds": 0})";
        // Closing flushes the buffered text now; otherwise it could stay unwritten until the
        // stream is destroyed at the end of SetUp, after the app has started.
        sdk.close();

        options.Windowed = true;
        options.SeedGiven = true;
        options.Seed = 3;
        options.DataDir = dataDir.string();
        app = std::make_unique<ArenaApp>(options, out, CreateWindowSoundDevice);
        input = std::make_unique<platform::SdlInputSource>(*window);
        // The input source is handed a pointer to a router inside the app's UI, so it must not be
        // used after the app is gone.
        input->Router().SetPointerRouter(&app->UI().Router());
        WindowUISize::Follow(*window, *input, app->UI());
        app->App().SetInput(input.get());
        app->App().SetClock(std::make_unique<platform::FixedFrameClock>(app->App().Options().FixedFrameSeconds));
        ASSERT_TRUE(app->RunStartup()) << out.str();
        auto home = [this] {
            return platform::UIPointerPress::FindActive(app->UI().Root(), "HomeForm") != nullptr &&
                   Game::Instance().GetState() == GameState::Loaded;
        };
        // Gives up after 1800 frames, which is 30 seconds of game time at 60 frames a second.
        for (int frame = 0; frame < 60 * 30 && !home(); ++frame) {
            app->App().RunFrame();
        }
        ASSERT_TRUE(home()) << "the home never opened";
        app->App().RunFor(0.5);
        // The home may open on another tab than the map's.
        if (Battle() == nullptr) {
            platform::GameObject* map = platform::UIPointerPress::FindActive(app->UI().Root(), "MapButton");
            ASSERT_NE(map, nullptr);
            Click(*map);
            app->App().RunFor(1.0);
        }
        ASSERT_NE(Battle(), nullptr) << "the home's battle button never showed";
    }
    void TearDown() override {
        // Order matters: the app lets go of the input first, then the input goes before the app
        // and window it was wired to, and the window goes last.
        if (app != nullptr) {
            app->App().SetInput(nullptr);
        }
        input.reset();
        app.reset();
        if (window != nullptr && window->Fullscreen()) {
            window->SetFullscreen(false);
        }
        window.reset();
        // SDL's event queue belongs to the whole process, so leftovers would otherwise reach the
        // next test.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        // Still empty when SetUp skipped before choosing a directory.
        if (!dataDir.empty()) {
            std::filesystem::remove_all(dataDir);
        }
    }

    glm::ivec2 Drawable() const { return window->DrawableSize(); }

    platform::GameObject* Battle() { return platform::UIPointerPress::FindActive(app->UI().Root(), "MapBattleButton"); }
    const platform::Canvas& RootCanvas() { return *app->UI().Root().GetComponent<platform::Canvas>(); }

    // Frames until the drawable has the size, at most kFramesToSettle; the display server answers in its own time.
    bool SettleAt(const glm::ivec2& size) {
        for (int frame = 0; frame < kFramesToSettle; ++frame) {
            // Real time has to pass here: the game's clock is fixed, so frames alone could run out
            // before the display server replies.
            SDL_Delay(10);
            app->App().RunFrame();
            // Both must match, as the window can have its new size before the canvas has heard of
            // it.
            if (window->DrawableSize() == size && RootCanvas().ScreenSize == glm::vec2(size)) {
                return true;
            }
        }
        return false;
    }

    // Sends the press and the release with a frame after each, so the key has been handled by the
    // time this returns. The modifiers travel in the event itself, with no Alt key event sent.
    void PushKey(SDL_Keycode key, Uint16 modifiers) {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event event{};
            event.type = type;
            event.key.windowID = SDL_GetWindowID(window->Handle());
            event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.key.keysym.sym = key;
            event.key.keysym.mod = modifiers;
            SDL_PushEvent(&event);
            app->App().RunFrame();
        }
    }

    // A left click through SDL's queue on the object's centre, in window points.
    void Click(platform::GameObject& object) {
        // A failure here ends only Click; the caller carries on.
        glm::vec2 at{0.0f};
        ASSERT_TRUE(platform::UIPointerPress::Centre(object, at));
        const glm::vec2 drawable = glm::vec2(window->DrawableSize());
        const glm::vec2 points = glm::vec2(window->WindowSize());
        // The centre is in drawable pixels with y upwards, mouse events in window points with y
        // downwards. With a 1400x2200 drawable on a 700x1100 window, a centre of (700, 550)
        // becomes x = 700 * 700 / 1400 = 350 and y = (2200 - 550) * 1100 / 2200 = 825.
        const int x = static_cast<int>(std::lround(at.x * points.x / drawable.x));
        const int y = static_cast<int>(std::lround((drawable.y - at.y) * points.y / drawable.y));
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.x = x;
            event.button.y = y;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.clicks = 1;
            SDL_PushEvent(&event);
            app->App().RunFrame();
        }
    }

    std::unique_ptr<platform::SdlWindow> window;
    std::filesystem::path dataDir;
    ArenaOptions options;
    std::ostringstream out;
    std::unique_ptr<ArenaApp> app;
    std::unique_ptr<platform::SdlInputSource> input;
};

TEST_F(WindowSizeTest, AfterAResizeTheFormsAreLaidOutOnTheNewWindowAndTheBattleButtonStillStartsAMatch) {
    // The height decides the scale in all three: 720 / 1920 = 0.375, 500 / 1920 = 0.26 and 1100 /
    // 1920 = 0.573, each below its width / 1080.
    for (const glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(300, 500), glm::ivec2(700, 1100)}) {
        SCOPED_TRACE(::testing::Message() << size.x << "x" << size.y);
        SDL_SetWindowSize(window->Handle(), size.x, size.y);
        ASSERT_TRUE(SettleAt(size)) << "the UI did not follow the window to " << size.x << "x" << size.y;
        // The whole reference layout fits: scaled by whichever side is relatively shorter.
        EXPECT_FLOAT_EQ(RootCanvas().ScaleFactor, std::min(size.x / 1080.0f, size.y / 1920.0f));
        platform::GameObject* battle = Battle();
        ASSERT_NE(battle, nullptr);
        glm::vec2 at{0.0f};
        ASSERT_TRUE(platform::UIPointerPress::Centre(*battle, at));
        EXPECT_GT(at.x, 0.0f);
        EXPECT_LT(at.x, static_cast<float>(size.x));
        EXPECT_GT(at.y, 0.0f);
        EXPECT_LT(at.y, static_cast<float>(size.y));
    }
    // Dragged smaller than a readable UI allows, the window stops at its minimum.
    SDL_SetWindowSize(window->Handle(), 120, 90);
    ASSERT_TRUE(SettleAt(glm::ivec2(270, 480))) << "the window shrank to " << Drawable().x << "x" << Drawable().y;
    // Both sides give the same scale at the minimum: 270 / 1080 = 480 / 1920 = 0.25.
    EXPECT_FLOAT_EQ(RootCanvas().ScaleFactor, 0.25f);

    ASSERT_NE(Battle(), nullptr);
    Click(*Battle());
    bool started = false;
    for (int frame = 0; frame < 60 * 20 && !started; ++frame) {
        app->App().RunFrame();
        started = Game::Instance().GetState() == GameState::Start;
    }
    EXPECT_TRUE(started) << "a click on the battle button of the resized window did not start the match";
}

TEST_F(WindowSizeTest, F11AndAltEnterSwitchFullScreenAndTheUIFollowsButPlainEnterDoesNot) {
    const glm::ivec2 windowed = window->DrawableSize();
    PushKey(SDLK_F11, KMOD_NONE);
    EXPECT_TRUE(window->Fullscreen());
    // The full screen size isn't known beforehand, so this waits for any change from the windowed
    // size.
    for (int frame = 0; frame < kFramesToSettle && Drawable() == windowed; ++frame) {
        SDL_Delay(10);
        app->App().RunFrame();
    }
    // The size is read once, before the first frame, so this waits for the canvas to catch up with
    // it.
    ASSERT_TRUE(SettleAt(Drawable()));
    EXPECT_GT(Drawable().x, windowed.x) << "full screen is no larger than the window";

    PushKey(SDLK_RETURN, KMOD_LALT);
    EXPECT_FALSE(window->Fullscreen());
    EXPECT_TRUE(SettleAt(windowed)) << "leaving full screen did not bring the window's size back: " << Drawable().x
                                    << "x" << Drawable().y;

    PushKey(SDLK_RETURN, KMOD_NONE);
    EXPECT_FALSE(window->Fullscreen());
    // Ends in full screen, which TearDown leaves again.
    PushKey(SDLK_KP_ENTER, KMOD_RALT);
    EXPECT_TRUE(window->Fullscreen());
}

}  // namespace
