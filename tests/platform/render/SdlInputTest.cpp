#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "TestDisplay.h"
#include "platform/device/SdlInputSource.h"
#include "platform/ui/VirtualJoystick.h"

using namespace platform;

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
        VirtualJoystick::ResetListeners();
    }
    void TearDown() override {
        VirtualJoystick::ResetListeners();
        input.reset();
        window.reset();
    }

    static void PushKey(SDL_Keycode key, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    }
    static void PushButton(bool down, int x, int y) {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.button.which = 0;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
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
    PushKey(SDLK_LEFT, false);
    PushKey(SDLK_w, true);
    input->PollInput();
    EXPECT_EQ(input->Router().Stick().Direction(), glm::vec2(0, 1));
    PushKey(SDLK_w, false);
    input->PollInput();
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
    EXPECT_EQ(taps[0], glm::vec2(50 * scale.x, static_cast<float>(window->DrawableSize().y) - 25 * scale.y));
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(input->QuitRequested());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    input->PollInput();
    EXPECT_TRUE(input->QuitRequested());
}

}  // namespace
