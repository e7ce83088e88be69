/*
 * Draws small UI trees with the GLES renderer in a 160 x 120 window and compares pixels of the
 * frame with the expected colours. Each test adds canvases and images through the fixture, then
 * calls Draw, which runs the overlay pass and reads the picture back. The overlay gets the canvas
 * roots through a callback into the fixture, so objects may be added at any time before the draw.
 * The last test checks the list of quads directly and needs no window.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TestDisplay.h"
#include "platform/render/GlesRenderer.h"
#include "platform/render/UiDrawList.h"
#include "platform/render/UiOverlay.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;

// Pixel rows of an image count from the top; UI rectangles from the bottom.
glm::u8vec4 PixelAt(const ImageBuffer& image, float x, float y) {
    // UI y 0 becomes image row 119 and UI y 119 becomes row 0. Fractions are cut off and the range
    // is not checked.
    return image.At(static_cast<int>(x), kHeight - 1 - static_cast<int>(y));
}

class UiPixelTest : public ::testing::Test {
protected:
    UiPixelTest() : ui("UI") {}

    void SetUp() override {
        if (!rendertest::TestDisplay::Available()) {
            // Leaves SetUp at once, and the test body is not run. TearDown is, with the pointers
            // still null.
            GTEST_SKIP() << "no display: " << rendertest::TestDisplay::Reason();
        }
        window = rendertest::TestDisplay::OpenWindow(kWidth, kHeight);
        ASSERT_NE(window, nullptr);
        renderer = std::make_unique<GlesRenderer>(*window, scenes);
        // Captures this, so each call returns the list as it stands then, with canvases added
        // after SetUp.
        overlay = std::make_unique<UiOverlay>([this] { return roots; }, std::string());
        renderer->AddOverlayPass([this](const glm::ivec2& size) { return overlay->Draw(size); });
    }
    void TearDown() override {
        // The overlay pass uses the overlay and the renderer holds on to the window, so the
        // renderer must go before both.
        renderer.reset();
        overlay.reset();
        ui.Clear();
        window.reset();
    }

    GameObject& AddCanvas(int order) {
        GameObject& root = ui.CreateGameObject("Canvas");
        root.AddComponent<RectTransform>();
        auto& canvas = root.AddComponent<Canvas>();
        canvas.ScreenSize = glm::vec2(kWidth, kHeight);
        canvas.SortingOrder = order;
        // Without this entry the overlay would never hear of the canvas.
        roots.push_back(&root);
        return root;
    }

    // Anchors and pivot all sit at the parent's lower-left corner, so min is the image's
    // lower-left corner inside its parent and size needs no correction for anchors.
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

    ImageBuffer Draw() {
        renderer->DrawFrame();
        return renderer->ReadPixels();
    }

    // The declaration order matters: destruction runs backwards, from the renderer to the window.
    std::unique_ptr<SdlWindow> window;
    SceneManager scenes;  // empty: the frame behind the UI is black
    Scene ui;
    std::vector<GameObject*> roots;
    std::unique_ptr<UiOverlay> overlay;
    std::unique_ptr<GlesRenderer> renderer;
};

TEST_F(UiPixelTest, ImagesDrawTheirColourInTheirRectangle) {
    GameObject& canvas = AddCanvas(0);
    AddImage(canvas, {10, 10}, {40, 30}, {1, 0, 0, 1});
    const ImageBuffer image = Draw();
    // The red area ends at x 50 and y 40, so (60, 25) lies beyond its right side and (30, 45)
    // above its top.
    EXPECT_EQ(PixelAt(image, 30, 25), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(PixelAt(image, 60, 25).r, 0);
    EXPECT_EQ(PixelAt(image, 30, 45).r, 0);
}

TEST_F(UiPixelTest, HigherCanvasOrderDrawsOnTopWhateverTheCreationOrder) {
    // Created first but sorted last. At (40, 40) both squares overlap and blue must win; (80, 80)
    // is on the red one only.
    GameObject& high = AddCanvas(5);
    GameObject& low = AddCanvas(0);
    AddImage(high, {20, 20}, {40, 40}, {0, 0, 1, 1});
    AddImage(low, {0, 0}, {100, 100}, {1, 0, 0, 1});
    const ImageBuffer image = Draw();
    EXPECT_EQ(PixelAt(image, 40, 40), glm::u8vec4(0, 0, 255, 255));
    EXPECT_EQ(PixelAt(image, 80, 80), glm::u8vec4(255, 0, 0, 255));
}

TEST_F(UiPixelTest, CanvasGroupAlphaFadesItsSubtree) {
    GameObject& canvas = AddCanvas(0);
    GameObject& panel = canvas.CreateChild("Panel");
    panel.AddComponent<RectTransform>().StretchToParent();
    panel.AddComponent<CanvasGroup>().Alpha = 0.5f;
    AddImage(panel, {10, 10}, {40, 40}, {1, 1, 1, 1});
    const glm::u8vec4 pixel = PixelAt(Draw(), 30, 30);
    // Half of 255 is 127.5, which may round either way.
    EXPECT_NEAR(pixel.r, 128, 2);
}

TEST_F(UiPixelTest, ScrollViewportsClipTheirContent) {
    GameObject& canvas = AddCanvas(0);
    // Alpha 0 hides the viewport itself, but its mask still has to cut the content to 20 to 70 on
    // both axes.
    Image& viewport = AddImage(canvas, {20, 20}, {50, 50}, {0, 0, 0, 0});
    viewport.GetGameObject().AddComponent<RectMask2D>();
    // Content taller than the viewport, scrolled half out of it.
    GameObject& viewportObject = viewport.GetGameObject();
    // Placed from the viewport's corner, the content covers y 45 to 145. y 60 falls within the
    // viewport; y 90 is on the content but past the viewport's top at 70.
    Image& content = AddImage(viewportObject, {0, 25}, {50, 100}, {0, 1, 0, 1});
    (void)content;
    const ImageBuffer image = Draw();
    EXPECT_EQ(PixelAt(image, 40, 60), glm::u8vec4(0, 255, 0, 255));  // inside the viewport
    EXPECT_EQ(PixelAt(image, 40, 90).g, 0);                          // content above it is cut off
}

TEST_F(UiPixelTest, FillsCutTheImage) {
    GameObject& canvas = AddCanvas(0);
    Image& bar = AddImage(canvas, {0, 0}, {100, 20}, {1, 1, 0, 1});
    bar.Type = ImageType::Filled;
    bar.FillMethod = FillMethod::Horizontal;
    // The lit part is 100 x 0.3 = 30 pixels wide, which puts x 20 inside and x 50 outside.
    bar.SetFillAmount(0.3f);
    // The centre is (130, 70), so the samples at 15 pixels either side each fall in a different
    // quarter. Together they check the start, the direction and the amount of the fill.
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

TEST_F(UiPixelTest, RecipeShapesRoundTheCorners) {
    // Registers the looks under the names that the images ask for below. White images leave the
    // recipe's own colour unchanged.
    overlay->Recipes().Set("Circle", SpriteLook{SpriteShape::Circle, glm::vec4(1), 0.0f});
    overlay->Recipes().Set("Panel", SpriteLook{SpriteShape::RoundRect, glm::vec4(1, 0.5f, 0, 1), 0.25f});
    GameObject& canvas = AddCanvas(0);
    Image& circle = AddImage(canvas, {0, 0}, {60, 60}, {1, 1, 1, 1});
    circle.SetSpriteName("Circle");
    Image& panel = AddImage(canvas, {80, 0}, {80, 60}, {1, 1, 1, 1});
    panel.SetSpriteName("Panel");
    const ImageBuffer image = Draw();
    // The centre of a circle of radius 30; the corner sample at (2, 2) is about 39.6 from it.
    EXPECT_EQ(PixelAt(image, 30, 30), glm::u8vec4(255, 255, 255, 255));
    EXPECT_EQ(PixelAt(image, 2, 2).r, 0);                               // the circle leaves its corners empty
    EXPECT_EQ(PixelAt(image, 82, 2).r, 0);                              // so does a round rectangle
    EXPECT_EQ(PixelAt(image, 120, 30), glm::u8vec4(255, 128, 0, 255));  // its middle takes the recipe colour
}

TEST(UiDrawListTest, InactiveTransparentAndDisabledNodesAreLeftOut) {
    Scene ui("UI");
    GameObject& root = ui.CreateGameObject("Canvas");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>().ScreenSize = glm::vec2(100, 100);
    // Returns a reference to the new child so that each line below can switch off one thing on it.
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
    // The type is set to Filled first; the fill amount of 0 counts only for that type, as the
    // Empty node shows.
    add("EmptyFill").GetComponent<Image>()->Type = ImageType::Filled;
    ui.Find("EmptyFill")->GetComponent<Image>()->SetFillAmount(0.0f);
    root.CreateChild("Unplaced").AddComponent<Image>();
    SpriteRecipes recipes;
    const std::vector<UiQuad> quads = UiDrawListBuilder::Build({&root}, recipes);
    // Shown and Empty are left. The check is fatal, so quads[0] below exists.
    ASSERT_EQ(quads.size(), 2u);  // a simple image ignores its fill amount
    EXPECT_EQ(quads[0].Rect.Max, glm::vec2(100, 100));
    ui.Clear();
}

}  // namespace
