/*
 * Tests the recycling list, the virtual joystick and the canvas scaler. The first two share a
 * fixture with one 1000x2000 canvas and a router, and the tests move them by pointer events or
 * direct calls as a player or a screen would. The list tests count how many items are made, to
 * show that scrolling reuses them; the joystick tests listen to its static events. The scaler test
 * needs no pointer and builds its own scene.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "UITestSupport.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/VirtualJoystick.h"

using namespace platform;
using uitest::AddBox;

namespace {

class WidgetTest : public ::testing::Test {
protected:
    WidgetTest() : scene("ui") {
        root = &scene.CreateGameObject("Canvas");
        root->AddComponent<RectTransform>();
        canvas = &root->AddComponent<Canvas>();
        canvas->ScreenSize = glm::vec2(1000.0f, 2000.0f);
        router.AddRoot(*root);
    }
    // The listeners are static and capture locals of a test by reference. They are dropped here,
    // before the scene member is destroyed, so neither that teardown nor the next test can call
    // them.
    ~WidgetTest() override { VirtualJoystick::ResetListeners(); }

    // A vertical list of `count` rows, 100 px each, in a 1000x500 viewport at the bottom of the screen.
    RecyclingList& MakeList(int count) {
        GameObject& view = AddBox(*root, "Scroll", {0, 0}, {1000, 500});
        view.AddComponent<RectMask2D>();
        GameObject& content = view.CreateChild("Content");
        auto& scroll = view.AddComponent<ScrollRect>();
        scroll.Content = &content.AddComponent<RectTransform>();
        auto& list = view.AddComponent<RecyclingList>();
        list.ItemSize = 100.0f;
        // Runs only when the list needs one more item, so "made" is the number of objects ever
        // built.
        list.Factory = [this](Transform& parent) -> GameObject& {
            ++made;
            GameObject& item = parent.GetGameObject().CreateChild("Cell");
            item.AddComponent<RectTransform>();
            item.AddComponent<Image>();
            item.AddComponent<Text>();
            return item;
        };
        // Runs each time an item is given a row, so a reused item must have its text replaced here
        // or it would still show its old row.
        list.Provider = [this](GameObject& item, int index) {
            item.GetComponent<Text>()->SetText("Row " + std::to_string(index));
            ++filled;
        };
        list.SetItemCount(count);
        list.ReloadData();
        return list;
    }

    // Returns the rows that are now active and also checks that each item carries the text of its
    // own index, which catches an item reused without being refilled.
    std::set<int> Shown(const RecyclingList& list) const {
        std::set<int> shown;
        for (const auto& [index, item] : list.ActiveItems()) {
            shown.insert(index);
            EXPECT_EQ(item->GetComponent<Text>()->GetText(), "Row " + std::to_string(index));
        }
        return shown;
    }

    Scene scene;
    PointerRouter router;
    GameObject* root = nullptr;
    Canvas* canvas = nullptr;
    int made = 0;
    int filled = 0;
};

TEST_F(WidgetTest, RecyclingListReusesAFixedSetOfItemsWhileScrolling) {
    RecyclingList& list = MakeList(1000);
    EXPECT_EQ(Shown(list), (std::set<int>{0, 1, 2, 3, 4}));
    // 1000 rows of 100 px make 100000 px of content; the last 500 px fill the viewport, which
    // leaves 99500 to scroll.
    EXPECT_FLOAT_EQ(list.GetScrollRect()->MaxScrollOffset().y, 100000.0f - 500.0f);

    // Drag the content up by 250 px in small steps: rows 2..7 come into view.
    router.PointerDown(0, {500, 100});
    for (int y = 110; y <= 350; y += 10) {
        router.PointerMove(0, {500, static_cast<float>(y)});
    }
    router.PointerUp(0, {500, 350});
    EXPECT_FLOAT_EQ(list.ScrollPosition(), 250.0f);
    // At offset 250 the viewport shows 250..750. Row 2 (200..300) and row 7 (700..800) are cut by
    // its edges but still needed, so six rows are active instead of five.
    EXPECT_EQ(Shown(list), (std::set<int>{2, 3, 4, 5, 6, 7}));

    for (int target : {500, 999, 0, 400}) {
        list.JumpToDataIndex(target);
    }
    EXPECT_EQ(Shown(list), (std::set<int>{400, 401, 402, 403, 404}));
    // Row 999 starts at 99900, past the largest offset of 99500, so the list stops there and row
    // 995 is the first one shown.
    list.JumpToDataIndex(999);
    EXPECT_EQ(Shown(list), (std::set<int>{995, 996, 997, 998, 999}));  // clamped at the end
    // Six is the most that one view can need, and the long jumps must not add to it.
    EXPECT_LE(made, 6);
    EXPECT_EQ(list.InstanceCount(), made);
    // Rows under the item in view at the pointer are the ones the mask lets through.
    GameObject* hit = router.Raycast({500, 450});
    // The viewport's top edge is at y = 500, so y = 450 is 50 px down, inside the first visible
    // row.
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->GetComponent<Text>()->GetText(), "Row 995");
}

TEST_F(WidgetTest, RecyclingListReloadWithFewerItemsAndEmptyList) {
    RecyclingList& list = MakeList(50);
    list.JumpToDataIndex(40);
    // Three rows take 300 px, less than the 500 px viewport, so the old offset for row 40 is no
    // longer valid and has to return to 0.
    list.SetItemCount(3);
    list.ReloadData();
    EXPECT_EQ(Shown(list), (std::set<int>{0, 1, 2}));
    EXPECT_FLOAT_EQ(list.ScrollPosition(), 0.0f);
    list.SetItemCount(0);
    list.ReloadData();
    EXPECT_TRUE(list.ActiveItems().empty());
    list.JumpToDataIndex(5);  // nothing to jump to; must not fail
    EXPECT_TRUE(list.ActiveItems().empty());
}

TEST_F(WidgetTest, JoystickReportsDirectionsAndReleaseToZero) {
    GameObject& area = AddBox(*root, "Joystick", {0, 0}, {1000, 1000});
    auto& stick = area.AddComponent<VirtualJoystick>();
    stick.HandleRange = 100.0f;
    canvas->ScaleFactor = 2.0f;  // 200 screen px make the full range
    std::vector<std::string> events;
    std::vector<glm::vec2> directions;
    VirtualJoystick::OnPressed.Add([&](const glm::vec2& d) {
        events.push_back("pressed");
        directions.push_back(d);
    });
    VirtualJoystick::OnDragged.Add([&](const glm::vec2& d) {
        events.push_back("dragged");
        directions.push_back(d);
    });
    VirtualJoystick::OnReleased.Add([&](const glm::vec2& d) {
        events.push_back("released");
        directions.push_back(d);
    });

    router.PointerDown(0, {400, 400});
    router.PointerMove(0, {500, 400});   // half the range to the right
    router.PointerMove(0, {400, 1400});  // far up: clamped to length 1
    router.PointerMove(0, {600, 600});   // beyond the range diagonally
    router.PointerDown(1, {300, 300});   // a second finger does not take over
    router.PointerMove(1, {100, 100});
    router.PointerUp(1, {100, 100});
    router.PointerUp(0, {600, 600});

    // The second finger adds no event, not even on its release, since the stick follows the
    // pointer that pressed it first.
    EXPECT_EQ(events, (std::vector<std::string>{"pressed", "dragged", "dragged", "dragged", "released"}));
    ASSERT_EQ(directions.size(), 5u);
    EXPECT_EQ(directions[0], glm::vec2(0.0f));
    // The finger moved 100 px of the 200 px range, which gives 0.5. The next move is 1000 px up
    // and would give 5, so it is cut to length 1.
    EXPECT_NEAR(directions[1].x, 0.5f, 1e-6f);
    EXPECT_NEAR(directions[1].y, 0.0f, 1e-6f);
    EXPECT_NEAR(directions[2].y, 1.0f, 1e-6f);
    // 200 px on both axes gives (1, 1) with length 1.414; dividing by that length keeps the
    // diagonal and yields 0.7071 each.
    EXPECT_NEAR(directions[3].x, 0.70710678f, 1e-5f);
    EXPECT_NEAR(directions[3].y, 0.70710678f, 1e-5f);
    EXPECT_EQ(directions[4], glm::vec2(0.0f));
    EXPECT_FALSE(stick.IsPressed());
}

TEST_F(WidgetTest, JoystickDeadZoneAndHideWhileHeld) {
    GameObject& area = AddBox(*root, "Joystick", {0, 0}, {1000, 1000});
    auto& stick = area.AddComponent<VirtualJoystick>();
    stick.DeadZone = 0.2f;
    int released = 0;
    VirtualJoystick::OnReleased.Add([&](const glm::vec2&) { ++released; });
    router.PointerDown(0, {500, 500});
    // 10 px is 0.1 of the range, below the dead zone of 0.2, so it reads as zero. At 50 px the
    // value is the plain 0.5, not rescaled for the dead zone.
    router.PointerMove(0, {510, 500});
    EXPECT_EQ(stick.Direction(), glm::vec2(0.0f));
    router.PointerMove(0, {550, 500});
    EXPECT_NEAR(stick.Direction().x, 0.5f, 1e-6f);
    // Hiding a held stick must release it, or listeners would keep the last direction. The later
    // PointerUp must not report a second release.
    area.SetActive(false);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(stick.Direction(), glm::vec2(0.0f));
    router.PointerUp(0, {550, 500});
    EXPECT_EQ(released, 1);
}

TEST(CanvasScalerTest, MatchBlendsWidthAndHeightInLogSpace) {
    struct Case {
        glm::vec2 Screen;
        float Match;
        float Expected;
    };
    const glm::vec2 reference(1080.0f, 1920.0f);
    // The blend is made on logarithms: 2160x1920 has ratios 2 and 1, and halfway between them is
    // sqrt(2) = 1.414, not the average 1.5. With match 1 only the height counts: 2400 / 1920 =
    // 1.25.
    const std::vector<Case> cases = {
        {{1080, 1920}, 0.0f, 1.0f},  {{540, 960}, 0.5f, 0.5f},          {{1080, 2400}, 0.0f, 1.0f},
        {{1080, 2400}, 1.0f, 1.25f}, {{2160, 1920}, 0.5f, 1.41421356f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(CanvasScaler::ComputeScale(c.Screen, reference, c.Match), c.Expected, 1e-5f);
    }
    Scene scene("ui");
    GameObject& root = scene.CreateGameObject("Canvas");
    auto& canvas = root.AddComponent<Canvas>();
    auto& scaler = root.AddComponent<CanvasScaler>();
    scaler.MatchWidthOrHeight = 1.0f;
    // Handle writes both the scale and the screen size to the canvas on the same object.
    scaler.Handle({720, 1280});
    EXPECT_FLOAT_EQ(canvas.ScaleFactor, 1280.0f / 1920.0f);
    EXPECT_EQ(canvas.ScreenSize, glm::vec2(720, 1280));
}

}  // namespace
