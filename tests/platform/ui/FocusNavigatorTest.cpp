/*
 * Tests how keyboard focus moves between buttons and how Enter and Escape press them. The first
 * half feeds plain rectangles to FocusNavigator::Nearest, which needs no scene. The second half
 * builds a canvas with a form, where AddButton places real buttons whose clicks are collected by
 * name. Key presses go through the same PointerRouter as the mouse, so a button must be reachable
 * on screen to react.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestSupport.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/KeyButton.h"
#include "platform/ui/Slider.h"

using namespace platform;

namespace {

// Takes the lower left corner and a size, so Box(200, 0) spans 200 to 300 across and 0 to 60 up.
UIRect Box(float x, float y, float w = 100.0f, float h = 60.0f) {
    return UIRect{{x, y}, {x + w, y + h}};
}

// From and Expected are indices into Rects, and Expected is -1 when there is no button that way.
// Layout is only printed when a case fails.
struct NearestCase {
    const char* Layout;
    std::vector<UIRect> Rects;
    int From;
    NavDirection Direction;
    int Expected;
};

// Screen pixels, y up: a larger y is higher on the screen.
const std::vector<UIRect> kColumn = {Box(0, 400), Box(0, 200), Box(0, 0)};
const std::vector<UIRect> kRow = {Box(0, 0), Box(200, 0), Box(400, 0)};
// Indices run along the upper row first: 0 and 1 on top, 2 and 3 below them.
const std::vector<UIRect> kGrid = {Box(0, 200), Box(200, 200), Box(0, 0), Box(200, 0)};
// A wide button under two small ones, the right one slightly lower, and a far one straight below.
const std::vector<UIRect> kOffset = {Box(0, 300), Box(300, 280), Box(0, 0, 300), Box(600, -600)};

class NearestTest : public ::testing::TestWithParam<NearestCase> {};

// The offset layout shows that the smallest step along the direction does not decide alone. Going
// up from the wide button, centred at (150, 30), button 1 is 280 higher and 200 to the side,
// button 0 is 300 higher but only 100 to the side, and 0 must win.
TEST_P(NearestTest, StepsToTheNearestButtonThatWay) {
    const NearestCase& c = GetParam();
    EXPECT_EQ(FocusNavigator::Nearest(c.Rects, c.From, c.Direction), c.Expected) << c.Layout;
}

// The last case starts from index 5 in a list of three, which must give -1 and not read past the
// end.
INSTANTIATE_TEST_SUITE_P(
    Layouts, NearestTest,
    ::testing::Values(
        NearestCase{"column, down from the top", kColumn, 0, NavDirection::Down, 1},
        NearestCase{"column, down from the middle", kColumn, 1, NavDirection::Down, 2},
        NearestCase{"column, up from the bottom", kColumn, 2, NavDirection::Up, 1},
        NearestCase{"column, nothing below the bottom", kColumn, 2, NavDirection::Down, -1},
        NearestCase{"column, nothing beside", kColumn, 1, NavDirection::Right, -1},
        NearestCase{"row, right from the left", kRow, 0, NavDirection::Right, 1},
        NearestCase{"row, left from the right", kRow, 2, NavDirection::Left, 1},
        NearestCase{"row, nothing above", kRow, 1, NavDirection::Up, -1},
        NearestCase{"grid, right keeps the row", kGrid, 0, NavDirection::Right, 1},
        NearestCase{"grid, down keeps the column", kGrid, 1, NavDirection::Down, 3},
        NearestCase{"grid, left keeps the row", kGrid, 3, NavDirection::Left, 2},
        NearestCase{"offset, a slightly lower neighbour is still to the right", kOffset, 0, NavDirection::Right, 1},
        NearestCase{"offset, down reaches the wide button before the far one", kOffset, 1, NavDirection::Down, 2},
        NearestCase{"offset, up from the wide button picks the nearer small one", kOffset, 2, NavDirection::Up, 0},
        NearestCase{"a start outside the list", kRow, 5, NavDirection::Right, -1}));

// A full-screen canvas of 1000x1000 pixels with buttons that count their clicks.
class FocusNavigatorTest : public ::testing::Test {
protected:
    FocusNavigatorTest() : scene("ui") {
        canvas = &scene.CreateGameObject("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>().ScreenSize = glm::vec2(1000.0f, 1000.0f);
        // The router finds objects only below its roots, so without this no button could be hit by
        // a press.
        router.AddRoot(*canvas);
        form = &uitest::AddBox(*canvas, "Form", {0, 0}, {1000, 1000}, false);
        navigator = std::make_unique<FocusNavigator>(router, *canvas);
        // The navigator looks for buttons only inside its scope; the canvas is where it puts the
        // ring.
        navigator->SetScope(form);
    }

    // Buttons are 200 by 100 with min as the lower left corner. Plain ones get no KeyButton at
    // all, and backRank is then ignored. The name is captured by value because the handler
    // outlives this call.
    GameObject& AddButton(const std::string& name, glm::vec2 min, bool primary = false, bool back = false,
                          int backRank = 1) {
        GameObject& object = uitest::AddBox(*form, name, min, {200, 100});
        object.AddComponent<Button>().OnClick.Add([this, name] { clicks.push_back(name); });
        if (primary || back) {
            auto& key = object.AddComponent<KeyButton>();
            key.Primary = primary;
            key.Back = back;
            key.BackRank = backRank;
        }
        return object;
    }

    // Gives a printable name even without focus, so a failed comparison shows what happened
    // instead of following a null pointer.
    std::string FocusedName() const {
        return navigator->Focused() != nullptr ? navigator->Focused()->Name() : std::string("(none)");
    }

    // The navigator refers to the router and the canvas, so it is declared after them and
    // destroyed before them. The scene owns the objects behind the two raw pointers.
    Scene scene;
    PointerRouter router;
    GameObject* canvas = nullptr;
    GameObject* form = nullptr;
    std::unique_ptr<FocusNavigator> navigator;
    std::vector<std::string> clicks;
};

TEST_F(FocusNavigatorTest, TheFirstStepFocusesThePrimaryThenArrowsWalkTheButtons) {
    AddButton("Top", {400, 700});
    AddButton("Middle", {400, 450}, true);
    AddButton("Bottom", {400, 200});
    AddButton("Right", {700, 450});

    EXPECT_FALSE(navigator->RingShown());
    // With no focus yet, the first step does not go down from anywhere; it only puts the focus on
    // the primary button.
    EXPECT_TRUE(navigator->Move(NavDirection::Down));
    EXPECT_EQ(FocusedName(), "Middle");
    EXPECT_TRUE(navigator->RingShown());
    navigator->Move(NavDirection::Down);
    EXPECT_EQ(FocusedName(), "Bottom");
    EXPECT_FALSE(navigator->Move(NavDirection::Down)) << "the focus stays on the last button";
    EXPECT_EQ(FocusedName(), "Bottom");
    navigator->Move(NavDirection::Up);
    navigator->Move(NavDirection::Right);
    EXPECT_EQ(FocusedName(), "Right");
    // Top is the only button higher than Right. It lies 250 up but 300 to the left, so a target
    // may be further sideways than along the direction and still be reached.
    navigator->Move(NavDirection::Up);
    EXPECT_EQ(FocusedName(), "Top");
}

TEST_F(FocusNavigatorTest, EnterPressesTheFocusedButtonOrElseThePrimaryThroughThePointerPath) {
    AddButton("Retry", {400, 200}, true);
    AddButton("Other", {400, 600});

    EXPECT_TRUE(navigator->Submit());
    EXPECT_EQ(clicks, (std::vector<std::string>{"Retry"}));
    navigator->Move(NavDirection::Up);  // focuses the primary
    navigator->Move(NavDirection::Up);
    // Retry is still the primary, but a focused button comes before it.
    EXPECT_TRUE(navigator->Submit());
    EXPECT_EQ(clicks, (std::vector<std::string>{"Retry", "Other"}));
}

TEST_F(FocusNavigatorTest, WithoutPrimaryOrFocusEnterPressesNothing) {
    AddButton("Plain", {400, 200});
    EXPECT_FALSE(navigator->Submit());
    EXPECT_TRUE(clicks.empty());
}

// Each of the other objects fails for one reason of its own: inactive, nearly transparent, lying
// under another box, being a slider and not a button, or lying outside the screen. Only Shown is
// left as a candidate.
TEST_F(FocusNavigatorTest, OnlyButtonsAPlayerCouldPressTakeTheFocus) {
    AddButton("Shown", {100, 100});
    GameObject& hidden = AddButton("Hidden", {400, 100});
    hidden.SetActive(false);
    GameObject& faded = AddButton("Faded", {700, 100});
    faded.AddComponent<CanvasGroup>().Alpha = 0.1f;
    AddButton("Covered", {100, 500});
    // Spans 50 to 450 across and 450 to 750 up, which hides the whole of Covered and leaves Shown
    // free.
    uitest::AddBox(*form, "Cover", {50, 450}, {400, 300});  // drawn after it, so on top
    GameObject& slider = uitest::AddBox(*form, "Volume", {600, 700}, {300, 50});
    slider.AddComponent<Slider>();
    AddButton("SlidAway", {400, -400});  // a view moved off the bottom of the screen

    std::vector<std::string> names;
    for (GameObject* object : navigator->Candidates()) {
        names.push_back(object->Name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Shown"}));
    EXPECT_TRUE(navigator->Move(NavDirection::Right));
    EXPECT_EQ(FocusedName(), "Shown");
    EXPECT_FALSE(navigator->Move(NavDirection::Right)) << "the only button already has the focus";
}

TEST_F(FocusNavigatorTest, AFocusedButtonThatGoesAwayLosesTheFocusAndTheRing) {
    AddButton("First", {100, 100});
    GameObject& second = AddButton("Second", {500, 100});
    // Whichever button the first step picks, the second one leaves the focus on the right-hand
    // one.
    navigator->Move(NavDirection::Right);
    navigator->Move(NavDirection::Right);
    ASSERT_EQ(FocusedName(), "Second");
    second.SetActive(false);
    // Update is the point where the navigator notices that its button is gone and drops both the
    // focus and the ring.
    navigator->Update();
    EXPECT_EQ(navigator->Focused(), nullptr);
    EXPECT_FALSE(navigator->RingShown());
    EXPECT_FALSE(navigator->Submit()) << "no primary: a vanished focus must not press anything";
    EXPECT_TRUE(clicks.empty());
}

TEST_F(FocusNavigatorTest, TheRingSurroundsTheFocusedButton) {
    GameObject& only = AddButton("Only", {300, 300}, true);
    // The direction does not matter here: any first step focuses the primary and brings up the
    // ring.
    navigator->Move(NavDirection::Left);
    GameObject* ring = canvas->GetTransform().Find("FocusRing") != nullptr
                           ? &canvas->GetTransform().Find("FocusRing")->GetGameObject()
                           : nullptr;
    ASSERT_NE(ring, nullptr);
    const UIRect around = ring->GetComponent<RectTransform>()->WorldRect();
    const UIRect button = only.GetComponent<RectTransform>()->WorldRect();
    EXPECT_FLOAT_EQ(around.Min.x, button.Min.x - FocusNavigator::RingOutset);
    EXPECT_FLOAT_EQ(around.Max.y, button.Max.y + FocusNavigator::RingOutset);
    // The ring lies over the button, so a raycast at the centre would hit it if it took part in
    // pointer tests.
    EXPECT_EQ(router.Raycast(button.Center()), &only) << "the ring takes no pointer";
}

// Both back buttons are shown at first and rank 2 beats rank 1. With Cross hidden the same key
// falls through to Tab, while Plain carries no back mark and is never pressed.
TEST_F(FocusNavigatorTest, EscapePressesTheHighestRankedBackButtonShown) {
    AddButton("Tab", {100, 100}, false, true, 1);
    GameObject& cross = AddButton("Cross", {700, 800}, false, true, 2);
    AddButton("Plain", {400, 400});

    EXPECT_TRUE(navigator->PressBack());
    cross.SetActive(false);
    EXPECT_TRUE(navigator->PressBack());
    EXPECT_EQ(clicks, (std::vector<std::string>{"Cross", "Tab"}));
}

// A back mark can be switched off in two ways. UnlessActive names an object that silences the
// button while active, here a child of the tab. WhileShown names one that must be active for the
// button to count, here a box elsewhere in the form.
TEST_F(FocusNavigatorTest, BackMarksStandDownByTheirConditions) {
    GameObject& tab = AddButton("Tab", {100, 100}, false, true);
    tab.GetComponent<KeyButton>()->UnlessActive = "Selected";
    uitest::AddBox(tab, "Selected", {0, 0}, {10, 10}, false);
    GameObject& opener = AddButton("Opener", {700, 800}, false, true, 2);
    opener.GetComponent<KeyButton>()->WhileShown = "Drop";
    GameObject& drop = uitest::AddBox(*form, "Drop", {600, 300}, {300, 300}, false);
    drop.SetActive(false);

    EXPECT_FALSE(navigator->PressBack()) << "the current tab and a closed drop-down leave nothing to go back to";
    drop.SetActive(true);
    EXPECT_TRUE(navigator->PressBack());
    // Closing the drop-down silences Opener again, so the last press can only come from Tab once
    // its marker is hidden.
    drop.SetActive(false);
    tab.GetTransform().Find("Selected")->GetGameObject().SetActive(false);
    EXPECT_TRUE(navigator->PressBack());
    EXPECT_EQ(clicks, (std::vector<std::string>{"Opener", "Tab"}));
}

TEST_F(FocusNavigatorTest, AKeyPressWaitsForAHeldMouseButtonToBeLetGo) {
    GameObject& held = AddButton("Held", {100, 100});
    AddButton("Primary", {500, 100}, true);
    const glm::vec2 at = uitest::CenterOf(held);
    router.PointerDown(0, at);
    // The key press is refused and not queued: after the release only Held has been clicked, and
    // the primary needs a new key press.
    EXPECT_FALSE(navigator->Submit());
    router.PointerUp(0, at);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Held"})) << "the mouse's own press still clicks";
    EXPECT_TRUE(navigator->Submit());
    EXPECT_EQ(clicks, (std::vector<std::string>{"Held", "Primary"}));
}

TEST_F(FocusNavigatorTest, ANewScopeStartsWithoutFocusAndAFormWithoutButtonsTakesNoKeys) {
    AddButton("Button", {100, 100}, true);
    navigator->Move(NavDirection::Up);
    ASSERT_NE(navigator->Focused(), nullptr);
    GameObject& fade = uitest::AddBox(*canvas, "Fade", {0, 0}, {1000, 1000});
    EXPECT_FALSE(FocusNavigator::HasTapTargets(fade));
    EXPECT_TRUE(FocusNavigator::HasTapTargets(*form));
    navigator->SetScope(&fade);
    EXPECT_EQ(navigator->Focused(), nullptr);
    // The primary of the old form is still on screen, but a form outside the scope must not
    // receive the key.
    EXPECT_FALSE(navigator->Submit());
    EXPECT_FALSE(navigator->RingShown());
}

}  // namespace
