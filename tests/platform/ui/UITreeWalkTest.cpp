/*
 * Builds small UI scenes in memory and checks what a UITreeWalk makes of them: draw and hit order,
 * inherited group state, clipping, and which objects it reaches. MakeCanvas collects the root
 * canvases in roots, and a test hands that list to the walk once its tree is finished, so objects,
 * components and active flags are set up first. Nodes are then found or listed by object name,
 * which is why names are unique within a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestSupport.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITreeWalk.h"

using namespace platform;
using uitest::AddBox;

namespace {

class UITreeWalkTest : public ::testing::Test {
protected:
    UITreeWalkTest() : scene("ui") {}
    ~UITreeWalkTest() override { scene.Clear(); }

    GameObject& MakeCanvas(const std::string& name, int order) {
        GameObject& root = scene.CreateGameObject(name);
        root.AddComponent<RectTransform>();
        auto& canvas = root.AddComponent<Canvas>();
        canvas.ScreenSize = glm::vec2(1000.0f, 1000.0f);
        canvas.SortingOrder = order;
        roots.push_back(&root);
        return root;
    }
    // The last argument of AddBox is false, so the nested canvas object takes no raycasts itself
    // and is missing from hit lists. Its order counts only when overrideSorting is true.
    GameObject& Nested(GameObject& parent, const std::string& name, int order, bool overrideSorting) {
        GameObject& object = AddBox(parent, name, {0, 0}, {1000, 1000}, false);
        auto& canvas = object.AddComponent<Canvas>();
        canvas.SortingOrder = order;
        canvas.OverrideSorting = overrideSorting;
        return object;
    }
    // ADD_FAILURE does not leave the function, so a missing name still has to return a reference;
    // the first node serves, which needs a walk with at least one node.
    const UITreeNode& NodeOf(const UITreeWalk& walk, const std::string& name) {
        for (const UITreeNode& node : walk.DrawOrder()) {
            if (node.Object->Name() == name) {
                return node;
            }
        }
        ADD_FAILURE() << name << " is not in the walk";
        return walk.DrawOrder().front();
    }
    static std::string Names(const std::vector<const UITreeNode*>& nodes) {
        std::string out;
        for (const UITreeNode* node : nodes) {
            out += node->Object->Name() + " ";
        }
        return out;
    }

    Scene scene;
    std::vector<GameObject*> roots;
};

// Raised overrides with 0 and so comes before B at 1 and A at 2, though it hangs under A. Plain
// asks for 9 without overriding, so it stays at its place between a1 and a2. The hit list is the
// reverse with the canvases and the text b2 taken out, as none of them is a raycast target.
TEST_F(UITreeWalkTest, DrawOrderIsCanvasOrderThenHierarchyAndHitOrderIsItsReverse) {
    GameObject& a = MakeCanvas("A", 2);
    GameObject& b = MakeCanvas("B", 1);
    AddBox(a, "a1", {0, 0}, {10, 10});
    AddBox(Nested(a, "Raised", 0, true), "r1", {0, 0}, {10, 10});
    AddBox(Nested(a, "Plain", 9, false), "p1", {0, 0}, {10, 10});
    AddBox(a, "a2", {0, 0}, {10, 10});
    AddBox(b, "b1", {0, 0}, {10, 10});
    AddBox(b, "b2", {0, 0}, {10, 10}, false).AddComponent<Text>();  // a text only: no raycast target of its own

    const UITreeWalk walk(roots);
    std::vector<const UITreeNode*> drawn;
    for (const UITreeNode& node : walk.DrawOrder()) {
        drawn.push_back(&node);
    }
    EXPECT_EQ(Names(drawn), "Raised r1 B b1 b2 A a1 Plain p1 a2 ");
    EXPECT_EQ(Names(walk.HitTestOrder()), "a2 p1 a1 b1 r1 ");
    EXPECT_EQ(Names(walk.HitTest({5, 5})), "a2 p1 a1 b1 r1 ");
    EXPECT_EQ(Names(walk.HitTest({50, 50})), "");
    EXPECT_EQ(NodeOf(walk, "p1").SortingOrder, 2);
    EXPECT_EQ(NodeOf(walk, "r1").SortingOrder, 0);
}

// Alpha multiplies down the tree: Inherits gets 0.5 * 0.5 = 0.25. Fresh ignores Outer, so it keeps
// 0.25 instead of 0.125 and blocks again, and UnderFresh, with no group of its own, takes that
// over. The group on Off is disabled, so its zero alpha and its blocking flag do not count.
TEST_F(UITreeWalkTest, CanvasGroupsCombineDownTheTreeUnlessOneIgnoresItsParents) {
    GameObject& canvas = MakeCanvas("C", 0);
    GameObject& outer = AddBox(canvas, "Outer", {0, 0}, {100, 100});
    auto& outerGroup = outer.AddComponent<CanvasGroup>();
    outerGroup.Alpha = 0.5f;
    outerGroup.BlocksRaycasts = false;
    outerGroup.Interactable = false;
    GameObject& inherits = AddBox(outer, "Inherits", {0, 0}, {10, 10});
    inherits.AddComponent<CanvasGroup>().Alpha = 0.5f;
    GameObject& fresh = AddBox(outer, "Fresh", {0, 0}, {10, 10});
    auto& freshGroup = fresh.AddComponent<CanvasGroup>();
    freshGroup.IgnoreParentGroups = true;
    freshGroup.Alpha = 0.25f;
    AddBox(fresh, "UnderFresh", {0, 0}, {10, 10});
    GameObject& off = AddBox(canvas, "Off", {0, 0}, {10, 10});
    auto& offGroup = off.AddComponent<CanvasGroup>();
    offGroup.Alpha = 0.0f;
    offGroup.BlocksRaycasts = false;
    offGroup.SetEnabled(false);

    const UITreeWalk walk(roots);
    struct Expect {
        const char* Name;
        float Alpha;
        bool Blocks;
        bool Interactable;
    };
    for (const Expect& e : {Expect{"Outer", 0.5f, false, false}, Expect{"Inherits", 0.25f, false, false},
                            Expect{"Fresh", 0.25f, true, true}, Expect{"UnderFresh", 0.25f, true, true},
                            Expect{"Off", 1.0f, true, true}}) {
        const UITreeNode& node = NodeOf(walk, e.Name);
        EXPECT_FLOAT_EQ(node.Alpha, e.Alpha) << e.Name;
        EXPECT_EQ(node.BlocksRaycasts, e.Blocks) << e.Name;
        EXPECT_EQ(node.RaycastTarget, e.Blocks) << e.Name;
        EXPECT_EQ(node.Interactable, e.Interactable) << e.Name;
        // The group helpers the buttons ask agree with the walk.
        EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*node.Object), e.Alpha) << e.Name;
        EXPECT_EQ(CanvasGroup::EffectiveBlocksRaycasts(*node.Object), e.Blocks) << e.Name;
        EXPECT_EQ(CanvasGroup::EffectiveInteractable(*node.Object), e.Interactable) << e.Name;
    }
}

// Inner spans 50 to 150 on both axes and Outer 0 to 100, so what is left for Content is 50 to 100.
// The mask on Shut is 0 wide, so nothing under it can be placed.
TEST_F(UITreeWalkTest, NestedMasksIntersectAndAMaskOfNoAreaHidesItsSubtree) {
    GameObject& canvas = MakeCanvas("C", 0);
    GameObject& outer = AddBox(canvas, "Outer", {0, 0}, {100, 100});
    outer.AddComponent<RectMask2D>();
    GameObject& inner = AddBox(outer, "Inner", {50, 50}, {100, 100});
    inner.AddComponent<RectMask2D>();
    AddBox(inner, "Content", {0, 0}, {500, 500});
    GameObject& shut = AddBox(canvas, "Shut", {0, 0}, {0, 100});
    shut.AddComponent<RectMask2D>();
    AddBox(shut, "Behind", {0, 0}, {100, 100});

    const UITreeWalk walk(roots);
    const UITreeNode& content = NodeOf(walk, "Content");
    ASSERT_TRUE(content.Clip.has_value());
    EXPECT_EQ(content.Clip->Min, glm::vec2(50, 50));
    EXPECT_EQ(content.Clip->Max, glm::vec2(100, 100));
    EXPECT_TRUE(content.Contains({75, 75}));
    EXPECT_FALSE(content.Contains({120, 120}));  // inside its rect, outside the masks
    // Behind stays in the draw list, where NodeOf finds it, but without a place; its 100 by 100
    // box would otherwise turn up in the hits at (75, 75).
    EXPECT_FALSE(NodeOf(walk, "Behind").Placed);
    EXPECT_EQ(Names(walk.HitTest({120, 120})), "");
    EXPECT_EQ(Names(walk.HitTest({75, 75})), "Content Inner Outer ");
}

// Below and InWorld are excluded through their parents alone: neither is switched off or given a
// canvas itself. Every box covers (5, 5), so one wrongly visited could also show in the hit test.
TEST_F(UITreeWalkTest, InactiveSubtreesAndWorldSpaceCanvasesAreNotVisited) {
    GameObject& canvas = MakeCanvas("C", 0);
    GameObject& hidden = AddBox(canvas, "Hidden", {0, 0}, {10, 10});
    GameObject& below = AddBox(hidden, "Below", {0, 0}, {10, 10});
    hidden.SetActive(false);
    GameObject& world = AddBox(canvas, "World", {0, 0}, {10, 10});
    world.AddComponent<Canvas>().RenderMode = RenderMode::WorldSpace;
    GameObject& inWorld = AddBox(world, "InWorld", {0, 0}, {10, 10});
    GameObject& shown = AddBox(canvas, "Shown", {0, 0}, {10, 10});

    const UITreeWalk walk(roots);
    EXPECT_TRUE(walk.Visited(&canvas));
    EXPECT_TRUE(walk.Visited(&shown));
    for (const GameObject* object : {&hidden, &below, &world, &inWorld}) {
        EXPECT_FALSE(walk.Visited(object)) << object->Name();
    }
    EXPECT_EQ(Names(walk.HitTest({5, 5})), "Shown ");
}

}  // namespace
