/*
 * Checks which UI object a press reaches when two root canvases overlap. The fixture puts a low
 * canvas (order 0) and a high one (order 5) in one scene and registers both with one router. The
 * routing tests add boxes and buttons, send pointer events and then read the recorded clicks: a
 * button appends its name to a shared list, which shows both who was clicked and that nobody else
 * was. The last test sends no pointer and measures rectangles instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestSupport.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

using namespace platform;
using uitest::AddBox;

namespace {

class PointerRoutingTest : public ::testing::Test {
protected:
    PointerRoutingTest() : scene("ui") {
        low = &MakeCanvas("Low", 0);
        high = &MakeCanvas("High", 5);
    }

    GameObject& MakeCanvas(const std::string& name, int order) {
        GameObject& root = scene.CreateGameObject(name);
        root.AddComponent<RectTransform>();
        auto& canvas = root.AddComponent<Canvas>();
        canvas.ScreenSize = glm::vec2(1000.0f, 2000.0f);
        canvas.SortingOrder = order;
        router.AddRoot(root);
        return root;
    }

    Button& AddButton(GameObject& parent, const std::string& name, glm::vec2 min, glm::vec2 size) {
        GameObject& object = AddBox(parent, name, min, size);
        Button& button = object.AddComponent<Button>();
        // The handler keeps its own copy of the name, because the caller's string may be a
        // temporary that is gone before the first click.
        button.OnClick.Add([this, name] { clicks.push_back(name); });
        return button;
    }

    Scene scene;
    PointerRouter router;
    GameObject* low = nullptr;
    GameObject* high = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(PointerRoutingTest, TopMostTargetWinsByCanvasOrderThenSiblingOrder) {
    AddButton(*low, "Under", {0, 0}, {400, 400});
    AddButton(*high, "Over", {100, 100}, {200, 200});
    AddButton(*high, "OverLater", {150, 150}, {50, 50});

    struct Case {
        glm::vec2 At;
        const char* Expected;
    };
    const std::vector<Case> cases = {
        {{50, 50}, "Under"},        // only the low canvas is there
        {{120, 120}, "Over"},       // the higher canvas beats the lower one, whatever the creation order
        {{160, 160}, "OverLater"},  // same canvas: the later sibling is drawn on top
    };
    for (const Case& c : cases) {
        // The list is shared by all taps of a test, so it is emptied before each one; otherwise
        // the size check would count earlier clicks.
        clicks.clear();
        EXPECT_TRUE(uitest::Tap(router, c.At));
        ASSERT_EQ(clicks.size(), 1u) << c.Expected;
        EXPECT_EQ(clicks[0], c.Expected);
    }
    // The point lies in all three buttons (0..400, 100..300 and 150..200 on both axes), so the
    // full hit list shows the whole order from front to back.
    const auto hits = router.RaycastAll({160, 160});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].Object->Name(), "OverLater");
    EXPECT_EQ(hits[1].Object->Name(), "Over");
    EXPECT_EQ(hits[2].Object->Name(), "Under");
}

TEST_F(PointerRoutingTest, WhatTheUIDoesNotTakeGoesToTheView) {
    AddButton(*low, "Button", {0, 0}, {100, 100});
    // The press misses the 100x100 button and is refused. That answer holds until release, so
    // moving to (50, 50), inside the button, is neither taken nor clicked.
    EXPECT_FALSE(router.PointerDown(0, {500, 500}));
    EXPECT_FALSE(router.PointerMove(0, {50, 50}));  // a press that began in the view stays there
    EXPECT_FALSE(router.PointerUp(0, {50, 50}));
    EXPECT_TRUE(clicks.empty());
}

TEST_F(PointerRoutingTest, HiddenBlockedAndNonTargetNodesLetThePointerThrough) {
    AddButton(*low, "Under", {0, 0}, {400, 400});
    // Three objects of the higher canvas cover the tap point, each out of play for its own reason:
    // inactive, in a group that does not block raycasts, or carrying only a text. If one of them
    // counted, "Under" would get no click.
    GameObject& inactive = AddButton(*high, "Inactive", {0, 0}, {400, 400}).GetGameObject();
    inactive.SetActive(false);
    GameObject& blocked = AddButton(*high, "Blocked", {0, 0}, {400, 400}).GetGameObject();
    blocked.AddComponent<CanvasGroup>().BlocksRaycasts = false;
    GameObject& label = AddBox(*high, "Label", {0, 0}, {400, 400}, false);
    label.AddComponent<Text>();  // texts take no pointer by default
    EXPECT_TRUE(uitest::Tap(router, {10, 10}));
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0], "Under");
}

TEST_F(PointerRoutingTest, NestedOverrideCanvasSortsItsSubtreeByItsOwnOrder) {
    GameObject& popup = AddBox(*low, "Popup", {0, 0}, {400, 400}, false);
    auto& canvas = popup.AddComponent<Canvas>();
    // With the override the subtree sorts at 10 and beats the high canvas at 5, although the root
    // it hangs under has order 0.
    canvas.OverrideSorting = true;
    canvas.SortingOrder = 10;
    AddButton(popup, "InPopup", {0, 0}, {100, 100});
    AddButton(*high, "HighCanvas", {0, 0}, {100, 100});
    uitest::Tap(router, {50, 50});
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0], "InPopup");
}

TEST_F(PointerRoutingTest, ChildImageForwardsToTheButtonAbove) {
    Button& button = AddButton(*low, "Button", {0, 0}, {200, 200});
    // The icon spans 10..60 and takes the pointer at (20, 20), but has no button of its own, so
    // the click goes up to its parent.
    AddBox(button.GetGameObject(), "Icon", {10, 10}, {50, 50});
    uitest::Tap(router, {20, 20});
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0], "Button");
}

TEST_F(PointerRoutingTest, ScaleFactorAppliesToOffsetsAndSizes) {
    auto* canvas = low->GetComponent<Canvas>();
    canvas->ScaleFactor = 0.5f;
    GameObject& box = AddBox(*low, "Box", {100, 100}, {200, 200});
    // Offsets and sizes are halved: the box starts at 100 * 0.5 = 50 and is 200 * 0.5 = 100 px
    // wide, so it ends at 150.
    const UIRect rect = box.GetComponent<RectTransform>()->WorldRect();
    EXPECT_FLOAT_EQ(rect.Min.x, 50.0f);
    EXPECT_FLOAT_EQ(rect.Max.y, 150.0f);

    // Stretched child of a stretched parent with a pivot and an offset.
    GameObject& child = box.CreateChild("Child");
    auto& childRect = child.AddComponent<RectTransform>();
    childRect.AnchorMin = glm::vec2(0.0f);
    childRect.AnchorMax = glm::vec2(1.0f, 0.5f);
    childRect.SizeDelta = glm::vec2(-20.0f, 0.0f);
    childRect.AnchoredPosition = glm::vec2(0.0f, 10.0f);
    // Anchors are fractions of the parent's final rectangle and are not scaled again. In y they
    // span half of 100 px, giving 50; the offset adds 10 * 0.5 = 5, so the child runs from 50 + 5
    // = 55 to 105.
    const UIRect inner = childRect.WorldRect();
    EXPECT_FLOAT_EQ(inner.Min.x, 55.0f);  // 100 px wide minus 10 px, centred
    EXPECT_FLOAT_EQ(inner.Max.x, 145.0f);
    EXPECT_FLOAT_EQ(inner.Min.y, 55.0f);
    EXPECT_FLOAT_EQ(inner.Max.y, 105.0f);
}

}  // namespace
