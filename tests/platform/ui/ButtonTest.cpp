/*
 * Sends pointer events through a PointerRouter to controls on a 1000 x 1000 canvas and checks what
 * they report. The fixture sets up the canvas with one button, and each of the button's events
 * adds a word to log, so a comparison covers both which events came and their order. Tests place
 * further controls on the same canvas where they need them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestSupport.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

using namespace platform;
using uitest::AddBox;

namespace {

class ButtonTest : public ::testing::Test {
protected:
    ButtonTest() : scene("ui") {
        root = &scene.CreateGameObject("Canvas");
        root->AddComponent<RectTransform>();
        root->AddComponent<Canvas>().ScreenSize = glm::vec2(1000.0f, 1000.0f);
        router.AddRoot(*root);
        button = &AddBox(*root, "Ok", {100, 100}, {200, 100}).AddComponent<Button>();
        button->OnClick.Add([this] { log.push_back("click"); });
        button->OnPointerDownEvent.Add([this](const PointerEventData&) { log.push_back("down"); });
        button->OnPointerUpEvent.Add([this](const PointerEventData&) { log.push_back("up"); });
    }

    Scene scene;
    PointerRouter router;
    GameObject* root = nullptr;
    Button* button = nullptr;
    std::vector<std::string> log;
};

TEST_F(ButtonTest, PressAndReleaseOnTheButtonClicksOnce) {
    router.PointerDown(0, {150, 150});
    router.PointerMove(0, {160, 150});  // small moves on the button are fine
    router.PointerUp(0, {160, 150});
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(ButtonTest, PressDraggedOffAndReleasedElsewhereDoesNotClick) {
    EXPECT_TRUE(router.PointerDown(0, {150, 150}));
    EXPECT_TRUE(router.PointerMove(0, {800, 800}));  // the press stays with the UI
    EXPECT_TRUE(router.PointerUp(0, {800, 800}));
    // The button that took the press still gets the up event outside its box; only the click is
    // held back.
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));
}

TEST_F(ButtonTest, ReleasedOverAnotherButtonClicksNeither) {
    auto& other = AddBox(*root, "Other", {500, 100}, {200, 100}).AddComponent<Button>();
    other.OnClick.Add([this] { log.push_back("other"); });
    router.PointerDown(0, {150, 150});
    // This point is inside Other, which spans 500 to 700. A click needs the press and the release
    // on the same button.
    router.PointerUp(0, {550, 150});
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));
}

TEST_F(ButtonTest, NotInteractableTakesThePointerButDoesNothing) {
    struct Case {
        const char* Name;
        bool OwnFlag;
        bool GroupFlag;
    };
    // Each case switches off only one of the two flags, so either has to be enough to block the
    // button.
    for (const Case& c : {Case{"own flag", false, true}, Case{"canvas group", true, false}}) {
        log.clear();
        button->Interactable = c.OwnFlag;
        // The first case adds the group and the second finds it again, so its flag has to be set
        // on each pass.
        auto& group = button->GetGameObject().GetComponent<CanvasGroup>()
                          ? *button->GetGameObject().GetComponent<CanvasGroup>()
                          : button->GetGameObject().AddComponent<CanvasGroup>();
        group.Interactable = c.GroupFlag;
        EXPECT_TRUE(uitest::Click(router, button->GetGameObject())) << c.Name;
        EXPECT_TRUE(log.empty()) << c.Name;
    }
}

TEST_F(ButtonTest, ToggleFlipsOnClickAndSliderFollowsThePointer) {
    auto& toggle = AddBox(*root, "Toggle", {0, 500}, {100, 100}).AddComponent<Toggle>();
    std::vector<bool> values;
    toggle.OnValueChanged.Add([&](bool on) { values.push_back(on); });
    uitest::Click(router, toggle.GetGameObject());
    uitest::Click(router, toggle.GetGameObject());
    // A new toggle is off, so the first click reports true.
    EXPECT_EQ(values, (std::vector<bool>{true, false}));

    auto& slider = AddBox(*root, "Slider", {0, 700}, {400, 50}).AddComponent<Slider>();
    slider.MaxValue = 10.0f;
    slider.WholeNumbers = true;
    // 100 of the 400 units across is a quarter, and a quarter of 10 is 2.5. The press alone sets
    // the value, before any move.
    router.PointerDown(0, {100, 720});
    EXPECT_FLOAT_EQ(slider.Value(), 3.0f);  // 2.5 rounds to the nearest whole number away from zero
    // Far to the right of the slider, which ends at 400; it keeps following because the press
    // began on it.
    router.PointerMove(0, {900, 720});
    EXPECT_FLOAT_EQ(slider.Value(), 10.0f);  // clamped at the end
    router.PointerUp(0, {900, 720});
}

}  // namespace
