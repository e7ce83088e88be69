/*
 * Checks that what is drawn on top at a point and what takes a tap there follow the same ordering
 * rules, and pins the cases where the two should differ. Each table entry builds a small tree in a
 * fresh UIStage, which then answers from the draw list by colour and from the pointer router by
 * recorded click. The last test builds its tree by hand and compares the shared tree walk, the
 * draw list and the router directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/render/UIDrawList.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

namespace {

// A UI tree whose elements each draw in a colour of their own and count their clicks, so the draw list and the
// pointer router can both be asked which element is on top.
class UIStage {
public:
    UIStage() : m_Scene("UI") {}
    // Clears the scene while the router and the lists are still alive; as members declared after
    // m_Scene they would be destroyed before it.
    ~UIStage() { m_Scene.Clear(); }

    // Adds the root to both m_Roots and the router, so drawing and hit testing start from the same
    // canvases in the same order. Inside this class the method name hides the component type,
    // hence platform::Canvas below.
    GameObject& Canvas(int order) {
        GameObject& root = m_Scene.CreateGameObject("Canvas" + std::to_string(order));
        root.AddComponent<RectTransform>();
        auto& canvas = root.AddComponent<platform::Canvas>();
        canvas.ScreenSize = glm::vec2(200.0f, 200.0f);
        canvas.SortingOrder = order;
        m_Roots.push_back(&root);
        m_Router.AddRoot(root);
        return root;
    }
    // A full-size node of the parent carrying a canvas of its own.
    platform::Canvas& NestedCanvas(GameObject& parent, int order, bool overrideSorting = true) {
        // Not registered as a root: the walk has to find this canvas through its parent, which is
        // what the override cases depend on.
        GameObject& object = parent.CreateChild("Nested" + std::to_string(order));
        object.AddComponent<RectTransform>().StretchToParent();
        auto& canvas = object.AddComponent<platform::Canvas>();
        canvas.SortingOrder = order;
        canvas.OverrideSorting = overrideSorting;
        return canvas;
    }
    // A drawn, clickable element at an absolute place.
    GameObject& Element(GameObject& parent, const std::string& name, glm::vec2 min = {0, 0},
                        glm::vec2 size = {100, 100}) {
        GameObject& object = parent.CreateChild(name);
        auto& rect = object.AddComponent<RectTransform>();
        // With anchors and pivot all at zero, the position is the rect's own minimum corner
        // measured from the parent's. The defaults cover 0 to 100 on both axes.
        rect.AnchorMin = rect.AnchorMax = rect.Pivot = glm::vec2(0.0f);
        rect.AnchoredPosition = min;
        rect.SizeDelta = size;
        // The red channel encodes the element's index plus one in 64ths, so the first is 1/64 and
        // the second 2/64. It has to be computed before the name is pushed below, and it stays
        // within 1 for up to 64 elements.
        object.AddComponent<Image>().Color = glm::vec4(static_cast<float>(m_Names.size() + 1) / 64.0f, 0, 0, 1);
        // The handler keeps its own copy of the name but points at this stage, so the stage must
        // not move while its buttons exist.
        object.AddComponent<Button>().OnClick.Add([this, name] { m_Clicks.push_back(name); });
        m_Names.push_back(name);
        return object;
    }

    // The element whose colour ends up at the point, or "" when none.
    std::string DrawnAt(const glm::vec2& point) {
        SpriteRecipes recipes;
        std::string top;
        // Quads come back to front, so each later one that holds the point overwrites the answer
        // and the last one stands.
        for (const UIQuad& quad : UIDrawListBuilder::Build(m_Roots, recipes)) {
            // A quad counts only where its clip, if it has one, also holds the point; this is how
            // masked content drops out.
            if (quad.Rect.Contains(point) && (!quad.Clip || quad.Clip->Contains(point))) {
                // Undoes the colour code: red 2/64 gives 2, less one is index 1, the second
                // element. A colour that matches no element gives "?", which fails any case.
                const int index = static_cast<int>(std::lround(quad.Color.r * 64.0f)) - 1;
                top = index >= 0 && index < static_cast<int>(m_Names.size()) ? m_Names[index] : "?";
            }
        }
        return top;
    }
    // The element a tap at the point clicks, or "" when none.
    std::string ClickedAt(const glm::vec2& point) {
        // Forgets earlier taps, so the answer belongs to this one alone.
        m_Clicks.clear();
        m_Router.PointerDown(0, point);
        m_Router.PointerUp(0, point);
        return m_Clicks.empty() ? "" : m_Clicks.front();
    }

private:
    Scene m_Scene;
    std::vector<GameObject*> m_Roots;
    PointerRouter m_Router;
    // The position in this list is what an element's colour encodes, so names are only ever
    // appended.
    std::vector<std::string> m_Names;
    std::vector<std::string> m_Clicks;
};

// Drawn and Clicked are separate because groups and raycast flags can make the visible element
// differ from the one that takes the tap.
struct OrderCase {
    const char* Name;
    std::function<void(UIStage&)> Build;
    glm::vec2 At;
    const char* Drawn;    // on top at the point
    const char* Clicked;  // takes the tap there
};

// GoogleTest finds this by argument lookup and prints the case name in failures instead of the raw
// bytes of the struct.
void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.Name;
}

class UIDrawAndHitOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(UIDrawAndHitOrder, TheElementOnTopIsTheOneThatTakesTheTap) {
    UIStage stage;
    GetParam().Build(stage);
    // Both questions go to the same tree. The click handlers only record names, so the tap does
    // not alter what was drawn.
    EXPECT_EQ(stage.DrawnAt(GetParam().At), GetParam().Drawn);
    EXPECT_EQ(stage.ClickedAt(GetParam().At), GetParam().Clicked);
}

// The centre of a default 100 by 100 element, not of the 200 by 200 canvas.
const glm::vec2 kCentre{50, 50};

INSTANTIATE_TEST_SUITE_P(
    Trees, UIDrawAndHitOrder,
    ::testing::Values(
        OrderCase{"HigherRootCanvasWinsWhateverTheCreationOrder",
                  [](UIStage& s) {
                      // The higher canvas is created first, so an order taken from creation alone
                      // would put Under on top.
                      s.Element(s.Canvas(5), "Over");
                      s.Element(s.Canvas(0), "Under");
                  },
                  kCentre, "Over", "Over"},
        OrderCase{"LaterSiblingWins",
                  [](UIStage& s) {
                      GameObject& canvas = s.Canvas(0);
                      s.Element(canvas, "First");
                      s.Element(canvas, "Second");
                  },
                  kCentre, "Second", "Second"},
        OrderCase{"ChildWinsOverItsParent",
                  [](UIStage& s) {
                      // Child spans 20 to 80 inside Parent's 0 to 100, so both hold the point and
                      // depth in the tree decides.
                      s.Element(s.Element(s.Canvas(0), "Parent"), "Child", {20, 20}, {60, 60});
                  },
                  kCentre, "Child", "Child"},
        OrderCase{"OverrideLiftsANestedCanvasAboveAHigherRoot",
                  [](UIStage& s) {
                      GameObject& low = s.Canvas(0);
                      s.Element(s.Canvas(5), "High");
                      // The popup's own 10 beats High's 5, although its root canvas has order 0.
                      s.Element(s.NestedCanvas(low, 10).GetGameObject(), "Popup");
                  },
                  kCentre, "Popup", "Popup"},
        OrderCase{"OverrideSinksANestedCanvasBelowALowerRoot",
                  [](UIStage& s) {
                      GameObject& high = s.Canvas(5);
                      s.Element(s.Canvas(0), "Low");
                      // Works downwards too: -1 sorts below Low's 0 even though the parent canvas
                      // has 5.
                      s.Element(s.NestedCanvas(high, -1).GetGameObject(), "Sunk");
                  },
                  kCentre, "Low", "Low"},
        OrderCase{"OverrideSortsAboveALaterSiblingOfTheSameCanvas",
                  [](UIStage& s) {
                      GameObject& canvas = s.Canvas(0);
                      // Order 1 beats the canvas's 0, which outweighs the later place of
                      // LaterSibling in the tree.
                      s.Element(s.NestedCanvas(canvas, 1).GetGameObject(), "Raised");
                      s.Element(canvas, "LaterSibling");
                  },
                  kCentre, "Raised", "Raised"},
        OrderCase{"NestedCanvasWithoutOverrideSortsWithItsParent",
                  [](UIStage& s) {
                      GameObject& low = s.Canvas(0);
                      s.Element(s.Canvas(5), "High");
                      // Without the override the 10 is ignored and Nested sorts with its root at
                      // 0, below High's 5.
                      s.Element(s.NestedCanvas(low, 10, false).GetGameObject(), "Nested");
                  },
                  kCentre, "High", "High"},
        OrderCase{"DisabledOverrideCanvasSortsWithItsParent",
                  [](UIStage& s) {
                      GameObject& low = s.Canvas(0);
                      s.Element(s.Canvas(5), "High");
                      platform::Canvas& nested = s.NestedCanvas(low, 10);
                      // Disabling the component has the same effect as no override: the 10 no
                      // longer lifts Nested above High.
                      nested.SetEnabled(false);
                      s.Element(nested.GetGameObject(), "Nested");
                  },
                  kCentre, "High", "High"},
        OrderCase{"InnerOverrideUsesItsOwnOrderNotTheOuterOne",
                  [](UIStage& s) {
                      GameObject& low = s.Canvas(0);
                      s.Element(s.Canvas(5), "High");
                      GameObject& outer = s.NestedCanvas(low, 20).GetGameObject();
                      // Inner sorts at 3, below High's 5. Had it taken the outer canvas's 20, it
                      // would win.
                      s.Element(s.NestedCanvas(outer, 3).GetGameObject(), "Inner");
                  },
                  kCentre, "High", "High"},
        OrderCase{"ChildOfAnOverrideCanvasKeepsItsOrder",
                  [](UIStage& s) {
                      GameObject& low = s.Canvas(0);
                      s.Element(s.Canvas(5), "High");
                      GameObject& popup = s.Element(s.NestedCanvas(low, 10).GetGameObject(), "Popup");
                      // PopupButton has no canvas of its own, so it takes order 10 from the canvas
                      // above it and then wins over Popup as its child.
                      s.Element(popup, "PopupButton", {40, 40}, {20, 20});
                  },
                  kCentre, "PopupButton", "PopupButton"},
        OrderCase{"InactiveTopElementLetsTheOneBelowThrough",
                  [](UIStage& s) {
                      s.Element(s.Canvas(5), "Hidden").SetActive(false);
                      s.Element(s.Canvas(0), "Under");
                  },
                  kCentre, "Under", "Under"},
        OrderCase{"InactiveOverrideCanvasTakesItsSubtreeAlong",
                  [](UIStage& s) {
                      GameObject& low = s.Canvas(0);
                      s.Element(low, "Under");
                      platform::Canvas& popup = s.NestedCanvas(low, 10);
                      s.Element(popup.GetGameObject(), "Popup");
                      // Only the canvas object is switched off; the Popup element itself stays
                      // active and must still vanish with it.
                      popup.GetGameObject().SetActive(false);
                  },
                  kCentre, "Under", "Under"},
        OrderCase{"GroupThatBlocksNoRaycastsIsSeenButNotTouched",
                  [](UIStage& s) {
                      // The group affects hit testing alone: Glass is still drawn on top while the
                      // tap falls through to Under.
                      s.Element(s.Canvas(5), "Glass").AddComponent<CanvasGroup>().BlocksRaycasts = false;
                      s.Element(s.Canvas(0), "Under");
                  },
                  kCentre, "Glass", "Under"},
        OrderCase{
            "IgnoringParentGroupsBlocksAgain",
            [](UIStage& s) {
                GameObject& panel = s.Element(s.Canvas(5), "Panel");
                panel.AddComponent<CanvasGroup>().BlocksRaycasts = false;
                // Inner would inherit the panel's non-blocking group, but ignoring parent groups
                // leaves its own setting in force, so it takes the tap again.
                s.Element(panel, "Inner", {40, 40}, {20, 20}).AddComponent<CanvasGroup>().IgnoreParentGroups = true;
                s.Element(s.Canvas(0), "Under");
            },
            kCentre, "Inner", "Inner"},
        // A form fading in from alpha 0 takes taps at once.
        OrderCase{"TransparentGroupIsNotDrawnButStillTakesTheTap",
                  [](UIStage& s) {
                      // Alpha 0 takes the element out of the drawing only, so the draw list shows
                      // Under while the tap still goes to Faded.
                      s.Element(s.Canvas(5), "Faded").AddComponent<CanvasGroup>().Alpha = 0.0f;
                      s.Element(s.Canvas(0), "Under");
                  },
                  kCentre, "Under", "Faded"},
        OrderCase{"NonTargetImageIsSeenButNotTouched",
                  [](UIStage& s) {
                      s.Element(s.Canvas(5), "Label").GetComponent<Image>()->RaycastTarget = false;
                      s.Element(s.Canvas(0), "Under");
                  },
                  kCentre, "Label", "Under"},
        OrderCase{"MaskCutsBothDrawingAndTapsOutsideIt",
                  [](UIStage& s) {
                      s.Element(s.Canvas(0), "Under");
                      GameObject& viewport = s.Element(s.Canvas(5), "Viewport", {0, 0}, {30, 30});
                      viewport.AddComponent<RectMask2D>();
                      // Content would reach the point at 50, but the viewport's mask ends at 30,
                      // so both drawing and tap go to the lower canvas.
                      s.Element(viewport, "Content", {0, 0}, {100, 100});
                  },
                  kCentre, "Under", "Under"},
        OrderCase{"MaskedContentInsideTheMaskIsOnTop",
                  [](UIStage& s) {
                      s.Element(s.Canvas(0), "Under");
                      GameObject& viewport = s.Element(s.Canvas(5), "Viewport", {0, 0}, {30, 30});
                      viewport.AddComponent<RectMask2D>();
                      // The same tree as the case before, probed at 20, inside the mask: Content
                      // wins over Viewport as its child.
                      s.Element(viewport, "Content", {0, 0}, {100, 100});
                  },
                  glm::vec2(20, 20), "Content", "Content"},
        OrderCase{"ImageWithoutARectOfItsOwnIsNeitherDrawnNorTouched",
                  [](UIStage& s) {
                      // Bare gets no RectTransform, so despite the higher canvas and its Button it
                      // has no area to draw or hit.
                      GameObject& bare = s.Canvas(5).CreateChild("Bare");
                      bare.AddComponent<Image>();
                      bare.AddComponent<Button>();
                      s.Element(s.Canvas(0), "Under");
                  },
                  kCentre, "Under", "Under"},
        OrderCase{"NothingThereLeavesThePointToTheView",
                  [](UIStage& s) {
                      // The element ends at 10, so nothing holds the point at 50 and both answers
                      // are empty.
                      s.Element(s.Canvas(0), "Small", {0, 0}, {10, 10});
                  },
                  kCentre, "", ""}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.Name); });

// Both consumers read one walk: if either sorted on its own and skipped the override, the popup would lose in it.
TEST(UIDrawAndHitOrderTest, DrawListAndRouterBothHonourTheSortingOverride) {
    Scene scene("UI");
    GameObject& low = scene.CreateGameObject("Low");
    low.AddComponent<RectTransform>();
    low.AddComponent<Canvas>().ScreenSize = glm::vec2(200.0f, 200.0f);
    GameObject& high = scene.CreateGameObject("High");
    high.AddComponent<RectTransform>();
    auto& highCanvas = high.AddComponent<Canvas>();
    highCanvas.ScreenSize = glm::vec2(200.0f, 200.0f);
    highCanvas.SortingOrder = 5;
    // Elements fill their 200 by 200 root and carry no Button: the raycasts below look for the
    // image under the point, not for a click.
    auto element = [](GameObject& parent, const char* name, glm::vec4 color) -> GameObject& {
        GameObject& object = parent.CreateChild(name);
        object.AddComponent<RectTransform>().StretchToParent();
        object.AddComponent<Image>().Color = color;
        return object;
    };
    GameObject& popupRoot = low.CreateChild("PopupCanvas");
    popupRoot.AddComponent<RectTransform>().StretchToParent();
    auto& popupCanvas = popupRoot.AddComponent<Canvas>();
    popupCanvas.OverrideSorting = true;
    // The popup sits under the first root yet must pass High's 5, so only the override can put it
    // on top.
    popupCanvas.SortingOrder = 10;
    GameObject& popup = element(popupRoot, "Popup", {0, 1, 0, 1});
    element(high, "Cover", {1, 0, 0, 1});

    const std::vector<GameObject*> roots{&low, &high};
    // One walk serves both the draw list and the hit order below, so a disagreement between them
    // cannot come from separate traversals.
    const UITreeWalk walk(roots);
    SpriteRecipes recipes;
    const std::vector<UIQuad> quads = UIDrawListBuilder::Build(walk, recipes);
    // Only the two elements have an Image; the three canvas objects add no quad.
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads.back().Color, glm::vec4(0, 1, 0, 1)) << "the popup is drawn last";
    EXPECT_EQ(quads.back().SortingOrder, 10);
    // Building straight from the roots must give the same last quad as building from the prepared
    // walk.
    EXPECT_EQ(UIDrawListBuilder::Build(roots, recipes).back().Color, glm::vec4(0, 1, 0, 1));

    ASSERT_FALSE(walk.HitTestOrder().empty());
    // Hit order runs front to back, the reverse of drawing, so the popup that was last among the
    // quads is first here.
    EXPECT_EQ(walk.HitTestOrder().front()->Object, &popup);
    PointerRouter router;
    router.AddRoot(low);
    router.AddRoot(high);
    // The router is given just the roots, so this checks the order it arrives at itself.
    EXPECT_EQ(router.Raycast({100, 100}), &popup);
    const std::vector<PointerRouter::Hit> hits = router.RaycastAll({100, 100});
    ASSERT_EQ(hits.size(), 2u);
    // Cover lies under the popup at the same point and must still be reported, second.
    EXPECT_EQ(hits[1].Object->Name(), "Cover");
    // Comes last because the roots, the walk and the hits all point at objects of this scene.
    scene.Clear();
}

}  // namespace
