/*
 * Feeds events into SDL's queue and checks what SdlInputSource and its router make of them:
 * joystick movement, world taps, back, quit and form actions. Pushing an event has no effect by
 * itself; a test pushes, calls PollInput and then looks at its listeners or the router. When form
 * keys are installed, their TakesDirections decides whether direction keys move the focus or steer
 * the stick. Without a display the tests are skipped.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "SdlEvents.h"
#include "TestDisplay.h"
#include "platform/device/SdlInputSource.h"
#include "platform/ui/VirtualJoystick.h"

using namespace platform;
using rendertest::PushKey;

namespace {

// Real SDL events through a real window: what a player's keys and clicks turn into.
class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!rendertest::TestDisplay::Available()) {
            GTEST_SKIP() << "no display: " << rendertest::TestDisplay::Reason();
        }
        window = rendertest::TestDisplay::OpenWindow(200, 100);
        ASSERT_NE(window, nullptr);
        input = std::make_unique<SdlInputSource>(*window);
        input->PollInput();  // drain the window's own start-up events
        // The joystick's listeners are static and outlive a test, so each one starts with none
        // registered.
        VirtualJoystick::ResetListeners();
    }
    // GoogleTest runs this even after SetUp skipped, when both pointers are still null. The
    // listeners go first because they capture locals of the finished test by reference, and the
    // input source goes before the window it was built on.
    void TearDown() override {
        VirtualJoystick::ResetListeners();
        input.reset();
        window.reset();
    }

    // A click takes two calls, down and then up. Coordinates are window points with y down.
    static void PushButton(bool down, int x, int y) {
        rendertest::PushMouse(down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP, x, y);
    }

    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<SdlInputSource> input;
};

TEST_F(SdlInputTest, ArrowsAndWasdSteerTheJoystickEvents) {
    std::vector<glm::vec2> pressed;
    std::vector<glm::vec2> dragged;
    std::vector<glm::vec2> released;
    VirtualJoystick::OnPressed.Add([&pressed](const glm::vec2& d) { pressed.push_back(d); });
    VirtualJoystick::OnDragged.Add([&dragged](const glm::vec2& d) { dragged.push_back(d); });
    VirtualJoystick::OnReleased.Add([&released](const glm::vec2& d) { released.push_back(d); });
    PushKey(SDLK_LEFT, true);
    input->PollInput();
    // The key reads as a finger pressed at the stick's centre and dragged to the left in the same frame.
    ASSERT_EQ(pressed.size(), 1u);
    EXPECT_EQ(pressed[0], glm::vec2(0, 0));
    ASSERT_EQ(dragged.size(), 1u);
    EXPECT_EQ(dragged[0], glm::vec2(-1, 0));
    // Left is let go and W pressed before the same poll, so the stick changes direction without
    // passing through a release.
    PushKey(SDLK_LEFT, false);
    PushKey(SDLK_w, true);
    input->PollInput();
    EXPECT_EQ(input->Router().Stick().Direction(), glm::vec2(0, 1));
    PushKey(SDLK_w, false);
    input->PollInput();
    // One release in total, from letting go of W; the switch from left to up added none.
    EXPECT_EQ(released.size(), 1u);
}

TEST_F(SdlInputTest, ClickOnTheEmptyViewIsAWorldTapAndEscapeIsBackAndCloseQuits) {
    std::vector<glm::vec2> taps;
    int backs = 0;
    input->Router().OnWorldTap.Add([&taps](const WorldPointerEvent& e) { taps.push_back(e.Position); });
    input->Router().OnBack.Add([&backs] { ++backs; });
    PushButton(true, 50, 25);
    PushButton(false, 50, 25);
    PushKey(SDLK_ESCAPE, true);
    input->PollInput();
    ASSERT_EQ(taps.size(), 1u);
    const glm::vec2 scale = window->PixelScale();
    // Taps arrive in drawable pixels with y up. At a scale of 1 and a drawable 100 high, the click
    // at (50, 25) becomes (50, 75).
    EXPECT_EQ(taps[0], glm::vec2(50 * scale.x, static_cast<float>(window->DrawableSize().y) - 25 * scale.y));
    EXPECT_EQ(backs, 1);
    // Escape alone must not end the program; only the quit event below does.
    EXPECT_FALSE(input->QuitRequested());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    input->PollInput();
    EXPECT_TRUE(input->QuitRequested());
}

// What the form keys are asked to do, in order.
struct RecordedFormKeys : IFormKeys {
    // True acts like a form that takes the arrows, false like a screen where they steer. It is
    // asked for by the router, so a test sets it before polling.
    bool Directions = true;
    std::vector<std::string> Actions;
    bool TakesDirections() const override { return Directions; }
    void Navigate(NavDirection direction) override {
        // Indexed by the enum's value, so the order must match NavDirection.
        static const char* const names[] = {"up", "down", "left", "right"};
        Actions.emplace_back(names[static_cast<int>(direction)]);
    }
    void Submit() override { Actions.emplace_back("submit"); }
    void Back() override { Actions.emplace_back("back"); }
};

TEST_F(SdlInputTest, EnterSpaceAndTheGamepadPressArrowsAndTheDpadMoveTheFocusEscapeAndBGoBack) {
    RecordedFormKeys keys;
    // Hands over a plain pointer to a local.
    input->Router().SetFormKeys(&keys);
    rendertest::PushKeyTap(SDLK_RETURN);
    rendertest::PushKeyTap(SDLK_SPACE);
    rendertest::PushKeyTap(SDLK_KP_ENTER);
    PushKey(SDLK_RETURN, true, KMOD_LALT);  // Alt+Enter belongs to the window (full screen)
    PushKey(SDLK_RETURN, false, KMOD_LALT);
    PushKey(SDLK_RETURN, true, KMOD_NONE, true);  // a held Enter's repeat presses nothing more
    rendertest::PushKeyTap(SDLK_DOWN);
    PushKey(SDLK_DOWN, true, KMOD_NONE, true);  // a held arrow's repeat steps on
    // D counts as a direction like the right arrow, hence "right" in the list below.
    rendertest::PushKeyTap(SDLK_d);
    rendertest::PushKeyTap(SDLK_ESCAPE);
    rendertest::PushGamepadButton(SDL_CONTROLLER_BUTTON_A);
    rendertest::PushGamepadButton(SDL_CONTROLLER_BUTTON_DPAD_UP);
    rendertest::PushGamepadButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    rendertest::PushGamepadButton(SDL_CONTROLLER_BUTTON_B);
    // One poll handles the whole queue, so the recorded actions must keep the order of the pushes.
    // Alt+Enter, the repeated Enter and the key releases leave no entry.
    input->PollInput();
    EXPECT_EQ(keys.Actions, (std::vector<std::string>{"submit", "submit", "submit", "down", "down", "right", "back",
                                                      "submit", "up", "left", "back"}));
    EXPECT_EQ(input->Router().Stick().Direction(), glm::vec2(0)) << "with a form on top the keys do not steer";
    // Cleared before keys goes out of scope, or the router would keep a dangling pointer into
    // TearDown.
    input->Router().SetFormKeys(nullptr);
}

TEST_F(SdlInputTest, OnTheMatchScreenArrowsSteerAndTheDpadDoesNothing) {
    RecordedFormKeys keys;
    keys.Directions = false;
    input->Router().SetFormKeys(&keys);
    PushKey(SDLK_RIGHT, true);
    rendertest::PushGamepadButton(SDL_CONTROLLER_BUTTON_DPAD_UP);
    input->PollInput();
    EXPECT_TRUE(keys.Actions.empty());
    // Exactly (1, 0) also shows that the d-pad's up did not reach the stick.
    EXPECT_EQ(input->Router().Stick().Direction(), glm::vec2(1, 0));
    PushKey(SDLK_RIGHT, false);
    input->PollInput();
    input->Router().SetFormKeys(nullptr);
}

}  // namespace
