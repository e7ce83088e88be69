/*
 * Builds small UI trees, draws them with the real GLES renderer in a 160 x 120 window and checks
 * single pixels of the frame read back. The fixture owns the window, an empty SceneManager, the UI
 * scene, the overlay and the renderer; its helpers place canvases and images by their lower-left
 * corner. Canvas roots collect in a list that the overlay asks for through a callback, so a test
 * adds objects first, then calls Draw, and may change them and draw again. Further tests press on
 * overlay panels through an InputRouter, and the last one inspects the draw list alone, without a
 * window.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TestDisplay.h"
#include "platform/device/InputRouter.h"
#include "platform/render/GlesRenderer.h"
#include "platform/render/UIDrawList.h"
#include "platform/render/UIOverlay.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VirtualJoystick.h"

using namespace platform;

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;

// Pixel rows of an image count from the top; UI rectangles from the bottom.
glm::u8vec4 PixelAt(const ImageBuffer& image, float x, float y) {
    // Flips y: with a height of 120, UI y 0 is image row 119 and y 119 is row 0. The casts drop
    // fractions. Callers must stay within 0..159 and 0..119, since nothing here clamps.
    return image.At(static_cast<int>(x), kHeight - 1 - static_cast<int>(y));
}

class UIPixelTest : public ::testing::Test {
protected:
    UIPixelTest() : ui("UI") {}

    // A skip or a failed assertion here keeps the test body from running, but GoogleTest still
    // calls TearDown, which then resets pointers that may be null.
    void SetUp() override {
        if (!rendertest::TestDisplay::Available()) {
            GTEST_SKIP() << "no display: " << rendertest::TestDisplay::Reason();
        }
        window = rendertest::TestDisplay::OpenWindow(kWidth, kHeight);
        // Must be the fatal ASSERT: the next line dereferences the window.
        ASSERT_NE(window, nullptr);
        renderer = std::make_unique<GlesRenderer>(*window, scenes);
        // The callback captures the fixture, not the list as it is now, so canvases added later by
        // the test are seen when the overlay asks for them.
        overlay = std::make_unique<UIOverlay>([this] { return roots; }, std::string());
        renderer->AddOverlayPass([this](const glm::ivec2& size) { return overlay->Draw(size); });
    }
    void TearDown() override {
        // The renderer goes first because its pass calls into the overlay, and the window goes
        // last because the renderer was built on a reference to it.
        renderer.reset();
        overlay.reset();
        ui.Clear();
        window.reset();
    }

    // The root's address goes into roots, which is how the overlay finds the canvas. Calls append
    // in creation order, whatever the sorting order.
    GameObject& AddCanvas(int order) {
        GameObject& root = ui.CreateGameObject("Canvas");
        root.AddComponent<RectTransform>();
        auto& canvas = root.AddComponent<Canvas>();
        canvas.ScreenSize = glm::vec2(kWidth, kHeight);
        canvas.SortingOrder = order;
        roots.push_back(&root);
        return root;
    }

    // With both anchors and the pivot at the parent's lower-left corner, AnchoredPosition is
    // simply the image's own lower-left corner and SizeDelta its full size: min {10, 10} with size
    // {40, 30} covers x 10 to 50 and y 10 to 40. The returned reference lets a test change the
    // fill or sprite before drawing.
    Image& AddImage(GameObject& parent, glm::vec2 min, glm::vec2 size, glm::vec4 color) {
        GameObject& object = parent.CreateChild("Image");
        auto& rect = object.AddComponent<RectTransform>();
        rect.AnchorMin = rect.AnchorMax = rect.Pivot = glm::vec2(0.0f);
        rect.AnchoredPosition = min;
        rect.SizeDelta = size;
        Image& image = object.AddComponent<Image>();
        image.Color = color;
        return image;
    }

    // Renders a whole new frame on each call, so a test can change a component and compare the
    // next picture with the last.
    ImageBuffer Draw() {
        renderer->DrawFrame();
        return renderer->ReadPixels();
    }

    // Members are destroyed in reverse order, so the renderer still goes before the overlay and
    // the window goes last, as in TearDown. Keep that order when adding a member.
    std::unique_ptr<SdlWindow> window;
    SceneManager scenes;  // empty: the frame behind the UI is black
    Scene ui;
    std::vector<GameObject*> roots;
    std::unique_ptr<UIOverlay> overlay;
    std::unique_ptr<GlesRenderer> renderer;
};

TEST_F(UIPixelTest, ImagesDrawTheirColourInTheirRectangle) {
    GameObject& canvas = AddCanvas(0);
    AddImage(canvas, {10, 10}, {40, 30}, {1, 0, 0, 1});
    const ImageBuffer image = Draw();
    // The image spans x 10 to 50 and y 10 to 40. The first sample is inside, the second is 10 to
    // the right of it and the third 5 above it. An upside-down frame would fail the first check.
    EXPECT_EQ(PixelAt(image, 30, 25), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(PixelAt(image, 60, 25).r, 0);
    EXPECT_EQ(PixelAt(image, 30, 45).r, 0);
}

TEST_F(UIPixelTest, HigherCanvasOrderDrawsOnTopWhateverTheCreationOrder) {
    // The higher canvas is created first and so comes first in roots. Drawing in list order would
    // paint the red square, which covers 0 to 100 both ways, over the blue one at 20 to 60.
    GameObject& high = AddCanvas(5);
    GameObject& low = AddCanvas(0);
    AddImage(high, {20, 20}, {40, 40}, {0, 0, 1, 1});
    AddImage(low, {0, 0}, {100, 100}, {1, 0, 0, 1});
    const ImageBuffer image = Draw();
    EXPECT_EQ(PixelAt(image, 40, 40), glm::u8vec4(0, 0, 255, 255));
    EXPECT_EQ(PixelAt(image, 80, 80), glm::u8vec4(255, 0, 0, 255));
}

TEST_F(UIPixelTest, CanvasGroupAlphaFadesItsSubtree) {
    GameObject& canvas = AddCanvas(0);
    GameObject& panel = canvas.CreateChild("Panel");
    panel.AddComponent<RectTransform>().StretchToParent();
    panel.AddComponent<CanvasGroup>().Alpha = 0.5f;
    AddImage(panel, {10, 10}, {40, 40}, {1, 1, 1, 1});
    // The group sits on the panel, not on the image, so the fade has to come down from the parent.
    // White at alpha 0.5 over black is 127.5, hence the tolerance for rounding.
    const glm::u8vec4 pixel = PixelAt(Draw(), 30, 30);
    EXPECT_NEAR(pixel.r, 128, 2);
}

TEST_F(UIPixelTest, ScrollViewportsClipTheirContent) {
    GameObject& canvas = AddCanvas(0);
    // Fully transparent, so the viewport adds no colour of its own, yet its rectangle (20 to 70
    // both ways) must still clip the children.
    Image& viewport = AddImage(canvas, {20, 20}, {50, 50}, {0, 0, 0, 0});
    viewport.GetGameObject().AddComponent<RectMask2D>();
    // Content taller than the viewport, scrolled half out of it.
    GameObject& viewportObject = viewport.GetGameObject();
    // The position is relative to the viewport's corner: y starts at 20 + 25 = 45 and ends at 145,
    // while the viewport ends at 70. The sample at y 60 is in both; the one at y 90 is in the
    // content only.
    Image& content = AddImage(viewportObject, {0, 25}, {50, 100}, {0, 1, 0, 1});
    (void)content;
    const ImageBuffer image = Draw();
    EXPECT_EQ(PixelAt(image, 40, 60), glm::u8vec4(0, 255, 0, 255));  // inside the viewport
    EXPECT_EQ(PixelAt(image, 40, 90).g, 0);                          // content above it is cut off
}

TEST_F(UIPixelTest, FillsCutTheImage) {
    GameObject& canvas = AddCanvas(0);
    Image& bar = AddImage(canvas, {0, 0}, {100, 20}, {1, 1, 0, 1});
    bar.Type = ImageType::Filled;
    bar.FillMethod = FillMethod::Horizontal;
    // 0.3 of 100 pixels fills x 0 to 30, so x 20 is lit and x 50 is not.
    bar.SetFillAmount(0.3f);
    // Covers x 100 to 160 and y 40 to 100, with its centre at (130, 70). The three samples lie 15
    // pixels from the centre on both axes, in the top-right, top-left and bottom-right quarters. A
    // counter-clockwise fill would light the top-left one instead.
    Image& dial = AddImage(canvas, {100, 40}, {60, 60}, {0, 1, 1, 1});
    dial.Type = ImageType::Filled;
    dial.FillMethod = FillMethod::Radial360;
    dial.FillOrigin = 2;  // from the top
    dial.FillClockwise = true;
    dial.SetFillAmount(0.25f);
    const ImageBuffer image = Draw();
    EXPECT_EQ(PixelAt(image, 20, 10).r, 255);
    EXPECT_EQ(PixelAt(image, 50, 10).r, 0);
    // A quarter clockwise from twelve o'clock: the top-right quarter of the dial.
    EXPECT_EQ(PixelAt(image, 145, 85).g, 255);
    EXPECT_EQ(PixelAt(image, 115, 85).g, 0);
    EXPECT_EQ(PixelAt(image, 145, 55).g, 0);
}

TEST_F(UIPixelTest, PlainAndRadialImagesKeepTheirDrawOrderWhenTheyAlternate) {
    // Radial fills and plain boxes take different shader programs; stacked in turn, each still covers the one
    // drawn before it.
    GameObject& canvas = AddCanvas(0);
    // The four squares share their top-right corner at (80, 80) and start at 0, 20, 40 and 60, so
    // each sample lies on every square drawn up to its own. If quads were grouped by shader
    // program, the green box would be drawn after the blue radial one and (50, 50) would read
    // green.
    Image& under = AddImage(canvas, {0, 0}, {80, 80}, {1, 0, 0, 1});
    under.Type = ImageType::Filled;
    under.FillMethod = FillMethod::Radial360;
    // A full radial fill covers the whole box, corners included, so it can be compared with a
    // plain one.
    under.SetFillAmount(1.0f);
    AddImage(canvas, {20, 20}, {60, 60}, {0, 1, 0, 1});
    Image& top = AddImage(canvas, {40, 40}, {40, 40}, {0, 0, 1, 1});
    top.Type = ImageType::Filled;
    top.FillMethod = FillMethod::Radial360;
    top.SetFillAmount(1.0f);
    AddImage(canvas, {60, 60}, {20, 20}, {1, 1, 1, 1});
    const ImageBuffer image = Draw();
    EXPECT_EQ(PixelAt(image, 10, 10), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(PixelAt(image, 30, 30), glm::u8vec4(0, 255, 0, 255));
    EXPECT_EQ(PixelAt(image, 50, 50), glm::u8vec4(0, 0, 255, 255));
    EXPECT_EQ(PixelAt(image, 70, 70), glm::u8vec4(255, 255, 255, 255));
}

TEST_F(UIPixelTest, RecipeShapesRoundTheCorners) {
    // A recipe is found by the name given to SetSpriteName, so both names must match exactly. The
    // images are white so that their own tint leaves the recipe colour as it is.
    overlay->Recipes().Set("Circle", SpriteLook{SpriteShape::Circle, glm::vec4(1), 0.0f});
    overlay->Recipes().Set("Panel", SpriteLook{SpriteShape::RoundRect, glm::vec4(1, 0.5f, 0, 1), 0.25f});
    GameObject& canvas = AddCanvas(0);
    Image& circle = AddImage(canvas, {0, 0}, {60, 60}, {1, 1, 1, 1});
    circle.SetSpriteName("Circle");
    Image& panel = AddImage(canvas, {80, 0}, {80, 60}, {1, 1, 1, 1});
    panel.SetSpriteName("Panel");
    const ImageBuffer image = Draw();
    // The circle has its centre at (30, 30) and a radius of 30; (2, 2) is about 39.6 away, well
    // outside. In the panel's middle, green 0.5 reads back as 128.
    EXPECT_EQ(PixelAt(image, 30, 30), glm::u8vec4(255, 255, 255, 255));
    EXPECT_EQ(PixelAt(image, 2, 2).r, 0);                               // the circle leaves its corners empty
    EXPECT_EQ(PixelAt(image, 82, 2).r, 0);                              // so does a round rectangle
    EXPECT_EQ(PixelAt(image, 120, 30), glm::u8vec4(255, 128, 0, 255));  // its middle takes the recipe colour
}

TEST_F(UIPixelTest, CampShapesFillTheirOutlineInsideTheirBox) {
    struct Case {
        const char* Name;
        SpriteShape Shape;
        std::vector<glm::vec2> Lit;    // inside a 100 x 100 image at the origin
        std::vector<glm::vec2> Empty;  // outside the shape, inside the box
    };
    // Points count from the lower-left corner. They also fix the way each shape faces: the
    // triangle and the star point up, as (50, 80) and (50, 92) are lit, and the star has a notch
    // between its legs at (50, 20). The hexagon has its corners left and right, so (5, 50) is lit,
    // but it stops short of the top at (50, 97).
    const Case cases[] = {
        {"triangle", SpriteShape::Triangle, {{50, 50}, {50, 80}, {20, 20}, {80, 20}}, {{10, 80}, {90, 80}, {50, 5}}},
        {"diamond", SpriteShape::Diamond, {{50, 50}, {50, 90}, {18, 50}, {50, 10}}, {{10, 90}, {90, 10}, {5, 50}}},
        {"star", SpriteShape::Star, {{50, 50}, {50, 92}, {8, 64}, {92, 64}}, {{50, 20}, {20, 80}, {5, 5}}},
        {"hexagon", SpriteShape::Hexagon, {{50, 50}, {5, 50}, {95, 50}, {50, 90}}, {{50, 97}, {5, 90}, {95, 10}}},
    };
    for (const Case& c : cases) {
        overlay->Recipes().Set(c.Name, SpriteLook{c.Shape, glm::vec4(1), 0.0f});
        GameObject& canvas = AddCanvas(0);
        AddImage(canvas, {0, 0}, {100, 100}, {1, 1, 1, 1}).SetSpriteName(c.Name);
        const ImageBuffer image = Draw();
        for (const glm::vec2& at : c.Lit) {
            // All shapes run in one test, so the message has to name the shape and the point.
            EXPECT_EQ(PixelAt(image, at.x, at.y).r, 255) << c.Name << " at " << at.x << ", " << at.y;
        }
        for (const glm::vec2& at : c.Empty) {
            EXPECT_EQ(PixelAt(image, at.x, at.y).r, 0) << c.Name << " at " << at.x << ", " << at.y;
        }
        // The canvas stays in roots, and the next shape is drawn in the same place. Left active,
        // this one would light points that the next shape must leave empty.
        canvas.SetActive(false);
    }
}

struct InkCount {
    int Inside = 0;   // pixels of the colour inside the rectangle
    int Outside = 0;  // lit pixels outside it
};

// Pixels whose colour is (nearly) the given one inside rect, and any lit pixel outside it.
InkCount CountInk(const ImageBuffer& image, const UIRect& rect, glm::u8vec4 color) {
    InkCount count;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const glm::u8vec4 pixel = PixelAt(image, static_cast<float>(x), static_cast<float>(y));
            const bool inside = rect.Contains(glm::vec2(x, y));
            const bool lit = pixel.r > 8 || pixel.g > 8 || pixel.b > 8;
            // The bytes are widened to int before subtracting, so 254 - 255 gives -1, within the
            // tolerance of 3, instead of wrapping round. Alpha is not compared.
            if (inside &&
                glm::all(glm::lessThanEqual(glm::abs(glm::ivec3(pixel) - glm::ivec3(color)), glm::ivec3(3)))) {
                ++count.Inside;
            } else if (!inside && lit) {
                ++count.Outside;
            }
        }
    }
    return count;
}

TEST_F(UIPixelTest, TextDrawsGlyphPixelsOfItsColourInsideItsRect) {
    GameObject& canvas = AddCanvas(0);
    GameObject& label = canvas.CreateChild("Label");
    auto& rect = label.AddComponent<RectTransform>();
    rect.AnchorMin = rect.AnchorMax = rect.Pivot = glm::vec2(0.0f);
    rect.AnchoredPosition = {20, 30};
    rect.SizeDelta = {120, 60};
    Text& text = label.AddComponent<Text>();
    text.SetText("HI");
    text.FontSize = 40;
    text.Color = {0, 1, 0, 1};
    // The rectangle is the label's own: {20, 30} plus its size {120, 60} gives {140, 90}.
    const InkCount ink = CountInk(Draw(), UIRect{{20, 30}, {140, 90}}, {0, 255, 0, 255});
    EXPECT_GT(ink.Inside, 150);  // two bold capitals' worth of solid strokes
    EXPECT_EQ(ink.Outside, 0);

    // Right aligned, the ink moves to the right half; a faded group fades it.
    text.Alignment = TextAnchor::MiddleRight;
    // x 80 is the middle of the label, so Outside being 0 shows that no ink stayed in the left
    // half.
    const InkCount right = CountInk(Draw(), UIRect{{80, 30}, {140, 90}}, {0, 255, 0, 255});
    EXPECT_GT(right.Inside, 150);
    EXPECT_EQ(right.Outside, 0);
    // The group is on the label itself, so it must fade its own object as well as children.
    label.AddComponent<CanvasGroup>().Alpha = 0.0f;
    EXPECT_EQ(CountInk(Draw(), UIRect{}, {0, 0, 0, 0}).Outside, 0);
}

TEST_F(UIPixelTest, ChineseTextDrawsThroughTheFallbackFont) {
    GameObject& canvas = AddCanvas(0);
    GameObject& label = canvas.CreateChild("Label");
    label.AddComponent<RectTransform>().StretchToParent();
    Text& text = label.AddComponent<Text>();
    text.SetText("金币");
    text.FontSize = 48;
    text.Color = {1, 1, 0, 1};
    overlay->SetLanguage("ChineseSimplified");
    // The rectangle is the whole window, so only the amount of ink is tested here, not its place.
    const InkCount ink = CountInk(Draw(), UIRect{{0, 0}, {kWidth, kHeight}}, {255, 255, 0, 255});
    // The missing-glyph box of a Latin font is a thin outline; real characters have many solid strokes.
    EXPECT_GT(ink.Inside, 300);
}

TEST_F(UIPixelTest, HeldJoystickDrawsItsRingAtThePressAndItsKnobAtTheDrag) {
    GameObject& canvas = AddCanvas(0);
    GameObject& area = canvas.CreateChild("Stick");
    area.AddComponent<RectTransform>().StretchToParent();
    // The test calls the stick's pointer methods directly; no InputRouter takes part.
    auto& stick = area.AddComponent<VirtualJoystick>();
    stick.HandleRange = 20.0f;
    EXPECT_EQ(CountInk(Draw(), UIRect{}, {0, 0, 0, 0}).Outside, 0);  // a floating stick at rest is not drawn

    PointerEventData press;
    press.PointerId = 0;
    press.Position = {50, 60};
    stick.OnPointerDown(press);
    PointerEventData drag = press;
    // The drag is 40 to the right of the press, but HandleRange is 20, so the knob's centre stops
    // at x 50 + 20 = 70.
    drag.Position = {90, 60};  // past the range: the knob stops at its edge
    stick.OnDrag(drag);
    const ImageBuffer image = Draw();
    // 15 above the press point and 25 from the knob's centre, so only the ring colours it. The
    // outside sample is 30 above the press.
    const glm::u8vec4 ring = PixelAt(image, 50, 75);  // inside the ring, away from the knob
    const glm::u8vec4 knob = PixelAt(image, 70, 60);  // the knob's centre: ring + knob
    const glm::u8vec4 outside = PixelAt(image, 50, 90);
    // 0.35 x 255 is about 89.
    EXPECT_NEAR(ring.r, 89, 4);  // white at 0.35 over black
    EXPECT_GT(knob.r, 200);
    EXPECT_EQ(outside.r, 0);
    stick.OnPointerUp(drag);
    EXPECT_EQ(CountInk(Draw(), UIRect{}, {0, 0, 0, 0}).Outside, 0);
}

// A source with one full-screen modal panel and a close button. The click handlers count into the
// object itself, and closing clears Showing, after which CollectPanels adds nothing. The handlers
// capture this, so the source must outlive the panels it hands out.
class TestOverlaySource : public IOverlaySource {
public:
    bool Showing = true;
    int Closed = 0;
    int Clicked = 0;

    void CollectPanels(const glm::vec2& screen, std::vector<OverlayPanel>& out) override {
        if (!Showing) {
            return;
        }
        OverlayPanel panel;
        panel.Rect = UIRect{glm::vec2(0), screen};
        panel.Background = {0, 0, 1, 1};
        panel.Text = "AD 3";
        panel.FontPixels = 20;
        panel.Modal = true;
        panel.OnClick = [this] { ++Clicked; };
        OverlayButton close;
        close.Rect = UIRect{{130, 90}, {155, 115}};
        close.Color = {1, 0, 0, 1};
        close.Label = "X";
        close.OnClick = [this] {
            ++Closed;
            Showing = false;
        };
        panel.Buttons.push_back(close);
        out.push_back(panel);
    }
};

TEST_F(UIPixelTest, OverlayPanelDrawsOnTopAndItsCloseButtonTakesTheClick) {
    // Order 100 and a green image over the whole window: without the panel on top, every sample
    // would be green.
    GameObject& canvas = AddCanvas(100);
    AddImage(canvas, {0, 0}, {160, 120}, {0, 1, 0, 1});
    TestOverlaySource ad;
    overlay->Overlays().AddSource(&ad);
    InputRouter input;
    input.SetOverlayLayer(&overlay->Overlays());
    int world = 0;
    // Counts the presses that get past the overlay layer to the game.
    input.OnWorldPointerDown.Add([&world](const WorldPointerEvent&) { ++world; });

    ImageBuffer image = Draw();
    EXPECT_EQ(PixelAt(image, 10, 10), glm::u8vec4(0, 0, 255, 255));   // over the UI, whatever its order
    EXPECT_EQ(PixelAt(image, 142, 95), glm::u8vec4(255, 0, 0, 255));  // the close button
    EXPECT_GT(CountInk(image, UIRect{{0, 0}, {kWidth, kHeight}}, {255, 255, 255, 255}).Inside, 20);  // its text

    // A press on the body is the ad's; one that slides off the button before release clicks nothing.
    input.PointerDown(0, {40, 40});
    input.PointerUp(0, {40, 40});
    EXPECT_EQ(ad.Clicked, 1);
    // The button covers x 130 to 155 and y 90 to 115. The press at (140, 100) is on it and the
    // release at (60, 60) is not, so Closed stays 0. The next pair moves by one pixel, stays on
    // the button and closes the panel.
    input.PointerDown(0, {140, 100});
    input.PointerUp(0, {60, 60});
    EXPECT_EQ(ad.Closed, 0);
    input.PointerDown(0, {140, 100});
    input.PointerUp(0, {141, 101});
    EXPECT_EQ(ad.Closed, 1);
    EXPECT_EQ(world, 0);  // nothing reached the game under the ad

    // The close handler has cleared Showing, so this frame has no panel and the green image shows
    // again.
    image = Draw();
    EXPECT_EQ(PixelAt(image, 10, 10), glm::u8vec4(0, 255, 0, 255));
    input.PointerDown(0, {40, 40});
    EXPECT_EQ(world, 1);  // with the ad gone, presses reach the game again
    // The source is a local, while the overlay lives on until TearDown, so the pointer must be
    // taken out before the test returns.
    overlay->Overlays().RemoveSource(&ad);
}

// Needs no display, so it is a plain TEST and still runs where the pixel tests are skipped.
TEST(UIDrawListTest, InactiveTransparentAndDisabledNodesAreLeftOut) {
    Scene ui("UI");
    GameObject& root = ui.CreateGameObject("Canvas");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>().ScreenSize = glm::vec2(100, 100);
    // The explicit return type matters: without it the lambda would return the GameObject by value
    // instead of the child in the scene.
    auto add = [&root](const char* name) -> GameObject& {
        GameObject& object = root.CreateChild(name);
        object.AddComponent<RectTransform>().StretchToParent();
        object.AddComponent<Image>();
        return object;
    };
    add("Shown");
    add("Inactive").SetActive(false);
    add("Faded").AddComponent<CanvasGroup>().Alpha = 0.0f;
    add("Disabled").GetComponent<Image>()->SetEnabled(false);
    add("Empty").GetComponent<Image>()->SetFillAmount(0.0f);
    add("EmptyFill").GetComponent<Image>()->Type = ImageType::Filled;
    ui.Find("EmptyFill")->GetComponent<Image>()->SetFillAmount(0.0f);
    // Has an image but no RectTransform, so there is no rectangle to draw it in.
    root.CreateChild("Unplaced").AddComponent<Image>();
    SpriteRecipes recipes;
    const std::vector<UIQuad> quads = UIDrawListBuilder::Build({&root}, recipes);
    // Of the seven children only Shown and Empty remain. Empty keeps the default image type, so
    // its fill amount of 0 has no effect, while EmptyFill is of type Filled and is dropped. The
    // assertion is fatal because quads[0] is read next.
    ASSERT_EQ(quads.size(), 2u);  // a simple image ignores its fill amount
    EXPECT_EQ(quads[0].Rect.Max, glm::vec2(100, 100));
    ui.Clear();
}

}  // namespace
