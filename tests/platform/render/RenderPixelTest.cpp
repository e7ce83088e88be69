/*
 * Draws small scenes into a real window and compares the pixels read back with expected colours.
 * SetUp opens the window, creates the scene and ties both to a renderer, or skips the test when
 * there is no display. Tests then add meshes and a camera, and Draw renders one frame and returns
 * its image. Most expectations rest on the flat light set up here, under which a surface shows
 * exactly its material colour, and on a camera 10 m above the ground, where one metre covers about
 * 10.4 pixels.
 */
#include <gtest/gtest.h>

#include <stb_image.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "TestDisplay.h"
#include "entity/MatManager.h"
#include "platform/render/GlesRenderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/SceneManager.h"
#include "types/GameTypes.h"

using namespace platform;

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;
const glm::vec4 kGround{0.36f, 0.64f, 0.29f, 1.0f};

// Clamps before scaling, so values outside 0 to 1 cannot wrap around in a byte, and rounds to the
// nearest step: the ground's 0.36, 0.64, 0.29 becomes 92, 163, 74.
glm::u8vec4 Bytes(const glm::vec4& color) {
    return glm::u8vec4(glm::round(glm::clamp(color, 0.0f, 1.0f) * 255.0f));
}

::testing::AssertionResult Near(const glm::u8vec4& actual, const glm::u8vec4& expected, int tolerance = 2) {
    // Only red, green and blue are compared; alpha is ignored. The default tolerance of 2 absorbs
    // rounding on the way through the framebuffer.
    for (int i = 0; i < 3; ++i) {
        if (std::abs(static_cast<int>(actual[i]) - static_cast<int>(expected[i])) > tolerance) {
            return ::testing::AssertionFailure()
                   << "pixel (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ") expected ("
                   << int(expected.r) << ", " << int(expected.g) << ", " << int(expected.b) << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

// Flat light: every lit colour comes out as the material colour, so pixels can be compared exactly.
RenderSettings FlatLight() {
    RenderSettings settings;
    // Equal white ambient from sky, equator and ground makes the light independent of the surface
    // normal. The sun and the fog are then turned off so that nothing else alters the colour.
    settings.AmbientSkyColor = settings.AmbientEquatorColor = settings.AmbientGroundColor = glm::vec3(1.0f);
    settings.LightIntensity = 0.0f;
    settings.Fog = false;
    return settings;
}

class RenderPixelTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!rendertest::TestDisplay::Available()) {
            // Skipping here also skips the test body, but TearDown still runs, so it has to cope
            // with a null window and renderer.
            GTEST_SKIP() << "no display: " << rendertest::TestDisplay::Reason();
        }
        window = rendertest::TestDisplay::OpenWindow(kWidth, kHeight);
        ASSERT_NE(window, nullptr);
        scene = &scenes.AddLoadedScene(std::make_unique<Scene>("Level"));
        renderer = std::make_unique<GlesRenderer>(*window, scenes);
        // The renderer receives the address of the member, so a test can still change the settings
        // after SetUp.
        renderer->SetRenderSettings(&settings);
    }

    void TearDown() override {
        // The renderer was built on references to the window and the scenes, so it goes first and
        // the window last.
        renderer.reset();
        scenes.Shutdown();
        window.reset();
    }

    GameObject& AddMesh(const std::string& name, MeshPrimitive primitive, glm::vec3 position, glm::vec3 size,
                        glm::vec4 color, int layer = 0) {
        GameObject& object = scene->CreateGameObject(name);
        object.SetLayer(layer);
        object.GetTransform().SetPosition(position);
        auto& mesh = object.AddComponent<MeshRenderer>();
        mesh.Primitive = primitive;
        mesh.Size = size;
        mesh.Materials = {color};
        return object;
    }

    // At 400 m across, the ground reaches far beyond the roughly 15 by 11.5 m that the top camera
    // sees.
    GameObject& AddGround() { return AddMesh("Ground", MeshPrimitive::Plane, {0, 0, 0}, {400, 1, 400}, kGround); }

    // Straight down from 10 m over the origin.
    Camera& AddTopCamera(const std::string& name = "MainCamera", float depth = 0.0f) {
        GameObject& object = scene->CreateGameObject(name);
        object.SetTag(Camera::MainCameraTag);
        object.GetTransform().SetPosition({0, 10, 0});
        // A pitch of 90 degrees turns the view from +z to straight down, which leaves +z pointing
        // up the screen and +x to the right.
        object.GetTransform().SetEulerAngles({90, 0, 0});
        Camera& camera = object.AddComponent<Camera>();
        camera.Depth = depth;
        return camera;
    }

    ImageBuffer Draw() {
        renderer->DrawFrame();
        return renderer->ReadPixels();
    }

    std::unique_ptr<SdlWindow> window;
    SceneManager scenes;
    Scene* scene = nullptr;
    RenderSettings settings = FlatLight();
    std::unique_ptr<GlesRenderer> renderer;
};

TEST_F(RenderPixelTest, GroundColourFillsTheWholeFrame) {
    AddGround();
    AddTopCamera();
    const ImageBuffer image = Draw();
    ASSERT_EQ(image.Width, kWidth);
    ASSERT_EQ(image.Height, kHeight);
    // Mismatches are counted and checked once, so a bad frame gives one failure instead of up to
    // 19200.
    int wrong = 0;
    for (int y = 0; y < image.Height; ++y) {
        for (int x = 0; x < image.Width; ++x) {
            wrong += Near(image.At(x, y), Bytes(kGround)) ? 0 : 1;
        }
    }
    EXPECT_EQ(wrong, 0) << "centre " << Near(image.At(kWidth / 2, kHeight / 2), Bytes(kGround)).message();
}

TEST_F(RenderPixelTest, CampColouredObjectsShowTheirCampColour) {
    const auto camps = arena::MatManager::DefaultCampColors(false);
    ASSERT_GE(camps.size(), 2u);
    AddGround();
    AddTopCamera();
    // Two players' bodies side by side; each must show its own camp's colour, the ground stays around them.
    AddMesh("Camp1", MeshPrimitive::Box, {-2.5f, 0.5f, 0}, {2, 1, 2}, camps[0].value);
    AddMesh("Camp2", MeshPrimitive::Cylinder, {2.5f, 0.5f, 0}, {2, 1, 2}, camps[1].value);
    const ImageBuffer image = Draw();
    // 10 m up, 60 degrees of view: the frame is about 11.5 m tall; x = +-2.5 m lands near 1/4 and 3/4 across.
    EXPECT_TRUE(Near(image.At(kWidth / 2 - 22, kHeight / 2), Bytes(camps[0].value)));
    EXPECT_TRUE(Near(image.At(kWidth / 2 + 22, kHeight / 2), Bytes(camps[1].value)));
    EXPECT_TRUE(Near(image.At(kWidth / 2, kHeight / 2), Bytes(kGround)));
    EXPECT_TRUE(Near(image.At(2, 2), Bytes(kGround)));
}

TEST_F(RenderPixelTest, WorldAxesLandWhereTheCameraProjectsThem) {
    AddGround();
    Camera& camera = AddTopCamera();
    const glm::vec4 red{1, 0, 0, 1};
    AddMesh("East", MeshPrimitive::Box, {3, 0.5f, 0}, {1, 1, 1}, red);
    const ImageBuffer image = Draw();
    // The point is the middle of the box's top face. It lands about 35 pixels right of the centre,
    // with close to 6 pixels of red on either side, so truncating to whole pixels does no harm.
    const glm::vec3 screen = camera.WorldToScreenPoint({3, 1, 0});
    // Screen points count from the bottom, images from the top.
    const int x = static_cast<int>(screen.x);
    const int y = kHeight - 1 - static_cast<int>(screen.y);
    EXPECT_TRUE(Near(image.At(x, y), Bytes(red)));
    EXPECT_GT(screen.x, kWidth / 2.0f);  // +x is to the right when looking down with +z up the screen
}

TEST_F(RenderPixelTest, CullingMaskDecidesWhichLayersACameraDraws) {
    const glm::vec4 menu{0.9f, 0.2f, 0.8f, 1.0f};
    AddGround();
    AddMesh("MenuItem", MeshPrimitive::Box, {0, 0.5f, 0}, {3, 1, 3}, menu, 13);
    Camera& main = AddTopCamera();
    main.CullingMask = Camera::AllLayers & ~Camera::LayerMask({13, 14});
    EXPECT_TRUE(Near(Draw().At(kWidth / 2, kHeight / 2), Bytes(kGround)));

    // The menu camera draws only layers 13 and 14, over what the main camera drew.
    Camera& menuCamera = AddTopCamera("MenuCamera", 1.0f);
    // AddTopCamera tags every camera it makes as the main one; this leaves the tag on the first
    // camera only.
    menuCamera.GetGameObject().SetTag("Untagged");
    menuCamera.CullingMask = Camera::LayerMask({13, 14});
    // Clearing depth alone keeps the colours already drawn, so the ground is still visible in the
    // corner. The higher Depth value makes this camera draw second.
    menuCamera.ClearFlags = CameraClearFlags::Depth;
    const ImageBuffer both = Draw();
    EXPECT_TRUE(Near(both.At(kWidth / 2, kHeight / 2), Bytes(menu)));
    EXPECT_TRUE(Near(both.At(2, 2), Bytes(kGround)));

    // Alone, it shows its background where its layers have nothing.
    main.SetEnabled(false);
    menuCamera.ClearFlags = CameraClearFlags::SolidColor;
    menuCamera.BackgroundColor = glm::vec4(0, 0, 0, 1);
    const ImageBuffer alone = Draw();
    EXPECT_TRUE(Near(alone.At(kWidth / 2, kHeight / 2), Bytes(menu)));
    // The ground is on layer 0, outside this camera's mask, so the corner shows the black
    // background.
    EXPECT_TRUE(Near(alone.At(2, 2), glm::u8vec4(0, 0, 0, 255)));
}

TEST_F(RenderPixelTest, InactiveAndDisabledObjectsAreNotDrawn) {
    AddGround();
    AddTopCamera();
    GameObject& hidden = AddMesh("Hidden", MeshPrimitive::Box, {0, 0.5f, 0}, {3, 1, 3}, {1, 0, 0, 1});
    // Two different switches are covered: this one turns off the whole object, while the next box
    // only has its renderer component disabled.
    hidden.SetActive(false);
    GameObject& off = AddMesh("Off", MeshPrimitive::Box, {3, 0.5f, 0}, {2, 1, 2}, {0, 0, 1, 1});
    off.GetComponent<MeshRenderer>()->SetEnabled(false);
    const ImageBuffer image = Draw();
    EXPECT_TRUE(Near(image.At(kWidth / 2, kHeight / 2), Bytes(kGround)));
    // The disabled box would cover x = 2 to 4 m, and 26 pixels is about 2.3 m at its top, so blue
    // would show here if it were drawn.
    EXPECT_TRUE(Near(image.At(kWidth / 2 + 26, kHeight / 2), Bytes(kGround)));
}

TEST_F(RenderPixelTest, BlobShadowIsDarkestUnderTheActorAndFadesOut) {
    AddGround();
    AddTopCamera();
    GameObject& actor = scene->CreateGameObject("Player");
    GameObject& shadow = actor.CreateChild("Shadow");
    shadow.GetTransform().SetLocalPosition({0, 0.01f, 0});
    auto& mesh = shadow.AddComponent<MeshRenderer>();
    mesh.Primitive = MeshPrimitive::Cylinder;
    // A 4 m disc has a radius of about 21 pixels. The samples at 0, 12 and 30 pixels therefore lie
    // in its middle, a little over halfway out, and clear of it.
    mesh.Size = {4, 0.02f, 4};
    mesh.Materials = {glm::vec4(0, 0, 0, 0.6f)};
    const ImageBuffer image = Draw();
    const glm::u8vec4 centre = image.At(kWidth / 2, kHeight / 2);
    const glm::u8vec4 halfway = image.At(kWidth / 2 + 12, kHeight / 2);
    const glm::u8vec4 outside = image.At(kWidth / 2 + 30, kHeight / 2);
    EXPECT_LT(centre.g, halfway.g);
    EXPECT_LT(halfway.g, outside.g);
    EXPECT_TRUE(Near(outside, Bytes(kGround)));
    // A hard-edged cylinder would be one flat tone: the blob is 40% of the ground in its middle.
    EXPECT_NEAR(centre.g, Bytes(kGround * 0.4f).g, 3);
}

TEST_F(RenderPixelTest, SeeThroughColoursBlendWithWhatIsBehind) {
    AddGround();
    AddTopCamera();
    AddMesh("Glass", MeshPrimitive::Box, {0, 0.5f, 0}, {3, 1, 3}, {1, 0, 0, 0.5f});
    // An even mix gives 0.68, 0.32, 0.145, or about 173, 82, 37 in bytes.
    const glm::vec4 expected = glm::vec4(1, 0, 0, 1) * 0.5f + kGround * 0.5f;
    EXPECT_TRUE(Near(Draw().At(kWidth / 2, kHeight / 2), Bytes(expected), 3));
}

TEST_F(RenderPixelTest, DefaultLightShadesSidesDifferentlyAndFogTintsTheDistance) {
    // Replaces the flat light with the default settings, since this test needs real shading and
    // fog.
    settings = RenderSettings{};
    AddGround();
    GameObject& cameraObject = scene->CreateGameObject("MainCamera");
    cameraObject.SetTag(Camera::MainCameraTag);
    cameraObject.GetTransform().SetPosition({0, 3, -8});
    cameraObject.GetTransform().SetEulerAngles({15, 0, 0});
    cameraObject.AddComponent<Camera>();
    AddMesh("Block", MeshPrimitive::Box, {0, 1, 0}, {2, 2, 2}, {1, 1, 1, 1});
    const ImageBuffer image = Draw();
    // Near ground at the bottom of the frame, far ground just under the horizon: the fog pulls the far one
    // towards the fog colour.
    const glm::u8vec4 nearGround = image.At(2, kHeight - 3);
    // Pitched 15 degrees down, the camera has its horizon near row 32. Row 52 shows ground about
    // 16 m ahead, and row 117 near the bottom about 3 m ahead.
    const glm::u8vec4 farGround = image.At(2, kHeight / 2 - 8);
    const glm::u8vec4 fog = Bytes(glm::vec4(settings.FogColor, 1.0f));
    const auto distance = [](glm::u8vec4 a, glm::u8vec4 b) { return glm::length(glm::vec3(a) - glm::vec3(b)); };
    EXPECT_LT(distance(farGround, fog), distance(nearGround, fog));
    // A white block is not drawn flat white: ambient and sun light shade its faces.
    const glm::u8vec4 face = image.At(kWidth / 2, kHeight / 2 + 10);
    EXPECT_LT(face.r, 250);
    EXPECT_GT(face.r, 60);
}

TEST_F(RenderPixelTest, TaggedMainCameraWithoutCameraComponentIsLookedThrough) {
    AddGround();
    // The object carries just the tag and a transform. The renderer has to view the scene from
    // that transform and still count it as one camera.
    GameObject& object = scene->CreateGameObject("MainCamera");
    object.SetTag(Camera::MainCameraTag);
    object.GetTransform().SetPosition({0, 10, 0});
    object.GetTransform().SetEulerAngles({90, 0, 0});
    EXPECT_TRUE(Near(Draw().At(kWidth / 2, kHeight / 2), Bytes(kGround)));
    EXPECT_EQ(renderer->Stats().Cameras, 1);
}

TEST_F(RenderPixelTest, HundredsOfIdenticalPiecesTakeOneDrawCallPerPrimitive) {
    AddGround();
    AddTopCamera();
    for (int i = 0; i < 400; ++i) {
        // Bricks fill a grid of 20 by 20, from x = -5 to 4.5 and z = -3 to 2.7. The whole grid
        // lies inside the view, so none are culled and all 400 count as instances beside the
        // ground.
        const float x = static_cast<float>(i % 20) * 0.5f - 5.0f;
        const float z = static_cast<float>(i / 20) * 0.3f - 3.0f;
        AddMesh("Brick", MeshPrimitive::Box, {x, 0.1f, z}, {0.3f, 0.2f, 0.2f}, {0.2f, 0.4f, 1.0f, 1.0f});
    }
    Draw();
    EXPECT_EQ(renderer->Stats().DrawCalls, 2);  // the ground plane, every brick
    EXPECT_EQ(renderer->Stats().Instances, 401u);
}

TEST_F(RenderPixelTest, ScreenshotWritesTheFrameAsPng) {
    AddGround();
    AddTopCamera();
    const std::string path =
        (std::filesystem::temp_directory_path() / ("arena_shot_" + std::to_string(getpid()) + ".png")).string();
    renderer->RequestScreenshot(path);
    // The request is only carried out by Render, so the result can be read after this call and not
    // before.
    renderer->Render();
    EXPECT_TRUE(renderer->LastScreenshotOk());
    EXPECT_FALSE(renderer->ScreenshotPending());
    int width = 0;
    int height = 0;
    int channels = 0;
    // Asking for four channels gives RGBA whatever the file holds, so the first four bytes are the
    // top left pixel.
    unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(width, kWidth);
    EXPECT_EQ(height, kHeight);
    EXPECT_TRUE(Near(glm::u8vec4(pixels[0], pixels[1], pixels[2], pixels[3]), Bytes(kGround)));
    stbi_image_free(pixels);
    std::filesystem::remove(path);

    // A folder that does not exist makes the write fail. The earlier success must not linger in
    // LastScreenshotOk.
    renderer->RequestScreenshot("/nonexistent-folder/shot.png");
    renderer->Render();
    EXPECT_FALSE(renderer->LastScreenshotOk());
}

}  // namespace
