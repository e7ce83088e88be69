/*
 * Feeds made-up pointers, keys and gamepad axes into the input classes and checks who hears of
 * them: the UI, the world events, the shared joystick events or the form keys. The pointer tests
 * share a fixture whose router knows one canvas with one button; the key tests build their own
 * router or a bare KeyStick. Joystick events are static, so StickLog has to clean them up around
 * each test that listens. Stick input works in two steps: keys and axes are set first, then Update
 * or EndFrame runs before the log is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/InputRouter.h"
#include "platform/device/SdlInputSource.h"
#include "platform/render/OverlayLayer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VirtualJoystick.h"

using namespace platform;

namespace {

// Records what the shared joystick events report, in order.
struct StickLog {
    std::vector<std::string> Events;
    // Clears first, so listeners left by earlier code can not add entries. The lambdas capture
    // this, so the log must stay where it was built.
    StickLog() {
        VirtualJoystick::ResetListeners();
        VirtualJoystick::OnPressed.Add([this](const glm::vec2& d) { Add("press", d); });
        VirtualJoystick::OnDragged.Add([this](const glm::vec2& d) { Add("drag", d); });
        VirtualJoystick::OnReleased.Add([this](const glm::vec2& d) { Add("release", d); });
    }
    // The events outlive this object, and a listener left behind would call into a dead log.
    ~StickLog() { VirtualJoystick::ResetListeners(); }
    // Rounds to two decimals so the expected strings stay short: 0.7071 is logged as "0.71". A
    // negative zero would print as "-0.00" and no longer match "0.00".
    void Add(const char* what, const glm::vec2& d) {
        char text[64];
        std::snprintf(text, sizeof(text), "%s %.2f %.2f", what, d.x, d.y);
        Events.emplace_back(text);
    }
};

class InputRouterTest : public ::testing::Test {
protected:
    // With anchors and pivot at zero and a size of 200x100, the button covers x 0 to 200 and y 0
    // to 100 of the 1000x2000 canvas. A press at (50, 50) therefore hits it, and one at (500, 900)
    // hits nothing.
    InputRouterTest() : scene("ui") {
        GameObject& root = scene.CreateGameObject("Canvas");
        root.AddComponent<RectTransform>();
        root.AddComponent<Canvas>().ScreenSize = glm::vec2(1000.0f, 2000.0f);
        ui.AddRoot(root);
        GameObject& button = root.CreateChild("Button");
        auto& rect = button.AddComponent<RectTransform>();
        rect.AnchorMin = rect.AnchorMax = rect.Pivot = glm::vec2(0.0f);
        rect.SizeDelta = glm::vec2(200.0f, 100.0f);
        button.AddComponent<Image>();
        button.AddComponent<Button>().OnClick.Add([this] { ++clicks; });
        input.SetPointerRouter(&ui);
        input.OnWorldTap.Add([this](const WorldPointerEvent& e) { taps.push_back(e.Position); });
        input.OnWorldPointerDown.Add([this](const WorldPointerEvent&) { ++worldDowns; });
    }

    Scene scene;
    PointerRouter ui;
    // Declared after the UI router it points to, so it is destroyed before it.
    InputRouter input;
    int clicks = 0;
    int worldDowns = 0;
    std::vector<glm::vec2> taps;
};

TEST_F(InputRouterTest, UITakesPointersFirstAndTheRestGoToTheWorld) {
    input.PointerDown(0, {50, 50});  // on the button
    input.PointerUp(0, {50, 50});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(worldDowns, 0);
    EXPECT_TRUE(taps.empty());

    input.PointerDown(0, {500, 900});  // empty screen: a map tap
    // The finger slips by (3, 2), about 3.6 pixels, which still counts as a tap.
    input.PointerUp(0, {503, 902});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(worldDowns, 1);
    ASSERT_EQ(taps.size(), 1u);
    // A tap reports where the pointer was released, not where it was pressed.
    EXPECT_EQ(taps[0], glm::vec2(503, 902));
}

TEST_F(InputRouterTest, APressKeepsItsOwnerUntilRelease) {
    // Pressed on the world, released over the button: the button sees nothing, and a long drag is no tap.
    input.PointerDown(0, {500, 900});
    input.PointerMove(0, {300, 300});
    input.PointerMove(0, {50, 50});
    input.PointerUp(0, {50, 50});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(taps.empty());

    // Pressed on the button, dragged off and back within the slop: still the button's.
    input.PointerDown(0, {60, 60});
    input.PointerUp(0, {60, 60});
    EXPECT_EQ(clicks, 1);
    // The one count comes from the first press; the press on the button added none.
    EXPECT_EQ(worldDowns, 1);
}

TEST_F(InputRouterTest, DragOutAndBackIsNotATapAndCancelReleasesWithoutTap) {
    input.PointerDown(1, {500, 900});
    input.PointerMove(1, {560, 900});
    // Ends exactly where it began, so comparing only press and release would call this a tap. The
    // 60 pixel excursion has to be remembered.
    input.PointerMove(1, {500, 900});
    input.PointerUp(1, {500, 900});
    EXPECT_TRUE(taps.empty());

    int ups = 0;
    input.OnWorldPointerUp.Add([&ups](const WorldPointerEvent&) { ++ups; });
    input.PointerDown(2, {700, 700});
    // Pointer 2 is still down here; cancelling must give the world its matching up event, but no
    // tap.
    input.CancelPointers();
    EXPECT_EQ(ups, 1);
    EXPECT_TRUE(taps.empty());
    input.PointerUp(2, {700, 700});  // the late release of a cancelled press is ignored
    EXPECT_EQ(ups, 1);
}

TEST_F(InputRouterTest, BackKeyIsReported) {
    int backs = 0;
    input.OnBack.Add([&backs] { ++backs; });
    input.BackPressed();
    EXPECT_EQ(backs, 1);
}

TEST(KeyStickTest, KeysAndGamepadFeedTheJoystickEvents) {
    StickLog log;
    KeyStick stick;
    stick.Update();  // nothing held: nothing sent
    stick.SetKey(StickKey::Right, true);
    // The first direction sends two events: a press at zero, then a drag to (1, 0).
    stick.Update();
    stick.Update();  // unchanged: no repeat
    // Right and Up add to (1, 1), which is scaled to length 1, hence the 0.71 on both axes.
    stick.SetKey(StickKey::Up, true);
    stick.Update();
    // Both keys go up before the next Update, so the log gets one release and no drag to (0, 1) in
    // between.
    stick.SetKey(StickKey::Right, false);
    stick.SetKey(StickKey::Up, false);
    stick.Update();
    const std::vector<std::string> expected = {"press 0.00 0.00", "drag 1.00 0.00", "drag 0.71 0.71",
                                               "release 0.00 0.00"};
    EXPECT_EQ(log.Events, expected);
}

TEST(KeyStickTest, DirectionTable) {
    struct Case {
        std::vector<StickKey> Keys;
        glm::vec2 Pad;
        glm::vec2 Expected;
    };
    // The 0.6 row fixes the dead zone at 0.2 if the rest is rescaled evenly: (0.6 - 0.2) / (1 -
    // 0.2) = 0.5. The row with 0.1 on both axes has length 0.14 and stays inside it.
    const std::vector<Case> cases = {
        {{StickKey::Left, StickKey::Right}, {0, 0}, {0, 0}},  // opposite keys cancel
        {{StickKey::Down}, {0, 0}, {0, -1}},
        {{}, {0.1f, 0.1f}, {0, 0}},            // inside the dead zone
        {{}, {0, 1}, {0, 1}},                  // full tilt stays 1
        {{}, {0.6f, 0}, {0.5f, 0}},            // rescaled past the dead zone
        {{StickKey::Up}, {0.15f, 0}, {0, 1}},  // a resting stick does not cancel a key
        {{}, {3, 0}, {1, 0}},                  // out-of-range axes are clamped
    };
    for (const Case& c : cases) {
        // A new stick for each row, since held keys would carry over into the next one.
        KeyStick stick;
        for (StickKey key : c.Keys) {
            stick.SetKey(key, true);
        }
        stick.SetGamepad(c.Pad);
        const glm::vec2 d = stick.Direction();
        EXPECT_NEAR(d.x, c.Expected.x, 1e-4f) << c.Pad.x;
        EXPECT_NEAR(d.y, c.Expected.y, 1e-4f) << c.Pad.y;
        // No mix of keys and pad may exceed full tilt; the extra 0.0001 allows for float rounding.
        EXPECT_LE(glm::length(d), 1.0001f);
    }
}

// The direction comes from the gamepad alone, so ReleaseAll has to clear the axes as well as the
// keys. The three events are press, drag and release.
TEST(KeyStickTest, ReleaseAllStopsTheStick) {
    StickLog log;
    KeyStick stick;
    stick.SetGamepad({0, -1});
    stick.Update();
    stick.ReleaseAll();
    stick.Update();
    ASSERT_EQ(log.Events.size(), 3u);
    EXPECT_EQ(log.Events.back(), "release 0.00 0.00");
}

TEST(CoordinateTest, WindowPointsBecomeBottomLeftDrawablePixels) {
    struct Case {
        glm::vec2 Point;
        glm::ivec2 Window;
        glm::ivec2 Drawable;
        glm::vec2 Expected;
    };
    const std::vector<Case> cases = {
        {{0, 0}, {540, 960}, {540, 960}, {0, 960}},           // top-left corner
        {{540, 960}, {540, 960}, {540, 960}, {540, 0}},       // bottom-right corner
        {{100, 200}, {540, 960}, {1080, 1920}, {200, 1520}},  // high-DPI: two pixels per point
        {{5, 5}, {0, 0}, {0, 0}, {0, 0}},                     // a minimised window does not divide by zero
    };
    for (const Case& c : cases) {
        // Scales by drawable over window size, then flips y. For the high-DPI row: x = 100 * 2 =
        // 200, y = 1920 - 200 * 2 = 1520.
        EXPECT_EQ(SdlInputSource::WindowToPixels(c.Point, c.Window, c.Drawable), c.Expected);
    }
    // Touches arrive as fractions of the screen: x = 0.25 * 1000 = 250, y = 2000 - 0.25 * 2000 =
    // 1500.
    EXPECT_EQ(SdlInputSource::TouchToPixels({0.25f, 0.25f}, {1000, 2000}), glm::vec2(250, 1500));
    // Fractions outside 0 to 1 are clamped first, so (-1, 2) counts as (0, 1), the bottom-left
    // corner.
    EXPECT_EQ(SdlInputSource::TouchToPixels({-1.0f, 2.0f}, {1000, 2000}), glm::vec2(0, 0));
}

// Records the abstract actions a form would get; the owner decides whether directions are its own.
struct FakeFormKeys : IFormKeys {
    bool Directions = false;
    std::vector<std::string> Actions;
    bool TakesDirections() const override { return Directions; }
    void Navigate(NavDirection direction) override {
        // Indexed by the enum's value, so the order must follow NavDirection.
        static const char* const names[] = {"up", "down", "left", "right"};
        Actions.emplace_back(names[static_cast<int>(direction)]);
    }
    void Submit() override { Actions.emplace_back("submit"); }
    void Back() override { Actions.emplace_back("back"); }
};

TEST(FormKeysRoutingTest, DirectionKeysSteerUnlessAFormTakesThemAndThenThePlayerStops) {
    StickLog log;
    InputRouter input;
    FakeFormKeys keys;
    // The router asks this object again on later keys, so flipping Directions below works without
    // setting it anew.
    input.SetFormKeys(&keys);

    input.DirectionKey(StickKey::Up, true);
    input.EndFrame();
    EXPECT_EQ(input.Stick().Direction(), glm::vec2(0, 1));
    EXPECT_TRUE(keys.Actions.empty()) << "the match screen leaves the keys to the stick";

    keys.Directions = true;  // a pause panel opened over the match
    input.DirectionKey(StickKey::Left, true);
    input.EndFrame();
    EXPECT_EQ(keys.Actions, (std::vector<std::string>{"left"}));
    // Up was never released, yet the stick must read zero once a form takes the directions.
    EXPECT_EQ(input.Stick().Direction(), glm::vec2(0)) << "the held key no longer walks the player under the form";
    EXPECT_EQ(log.Events.back(), "release 0.00 0.00");
    input.DirectionKey(StickKey::Left, false);
    input.NavigatePressed(NavDirection::Down);
    EXPECT_EQ(keys.Actions, (std::vector<std::string>{"left", "down"})) << "a key's release moves nothing";

    keys.Directions = false;
    input.NavigatePressed(NavDirection::Down);
    EXPECT_EQ(keys.Actions.size(), 2u) << "the d-pad does not steer and does nothing on the match screen";
}

TEST(FormKeysRoutingTest, EnterAndBackReachTheFormsAndBackStillReachesItsListeners) {
    InputRouter input;
    int heard = 0;
    input.OnBack.Add([&heard] { ++heard; });
    input.SubmitPressed();
    input.BackPressed();
    EXPECT_EQ(heard, 1) << "without forms the back key is only heard";
    FakeFormKeys keys;
    input.SetFormKeys(&keys);
    input.SubmitPressed();
    input.BackPressed();
    EXPECT_EQ(keys.Actions, (std::vector<std::string>{"submit", "back"}));
    // Back goes to the form and to the listeners, so the count rises from 1 to 2.
    EXPECT_EQ(heard, 2);
}

// A full-screen ad over everything.
struct ModalAd : IOverlaySource {
    // Read only while panels are collected, so a change shows after the next overlay Refresh.
    bool Shown = true;
    void CollectPanels(const glm::vec2& screenSize, std::vector<OverlayPanel>& out) override {
        if (Shown) {
            OverlayPanel panel;
            panel.Rect = UIRect{glm::vec2(0.0f), screenSize};
            panel.Modal = true;
            out.push_back(panel);
        }
    }
};

TEST(FormKeysRoutingTest, NoKeyReachesTheFormsUnderAFullScreenAd) {
    OverlayLayer overlay;
    ModalAd ad;
    overlay.AddSource(&ad);
    overlay.Refresh({1000, 2000});
    InputRouter input;
    input.SetOverlayLayer(&overlay);
    FakeFormKeys keys;
    // Makes the form willing to take directions, so only the ad can be what stops them.
    keys.Directions = true;
    input.SetFormKeys(&keys);
    input.SubmitPressed();
    input.BackPressed();
    input.NavigatePressed(NavDirection::Up);
    input.DirectionKey(StickKey::Up, true);
    EXPECT_TRUE(keys.Actions.empty());
    ad.Shown = false;
    overlay.Refresh({1000, 2000});
    input.SubmitPressed();
    EXPECT_EQ(keys.Actions, (std::vector<std::string>{"submit"}));
    // The ad is declared after the overlay and destroyed before it, so its pointer must be taken
    // out first.
    overlay.RemoveSource(&ad);
}

}  // namespace
