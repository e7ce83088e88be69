/*
 * Pins down the camera's projection math, its lookup through a SceneManager and its creation from
 * JSON. AddCamera gives the projection and lookup tests a camera with a 1080 by 1920 pixel target,
 * so the expected positions follow from plain numbers. WorldToViewportPoint yields 0 to 1 across
 * the view with depth in z, WorldToScreenPoint gives pixels, and ScreenPointToRay goes back the
 * other way. The last two tests need no scene: one makes a camera directly, the other asks
 * ComponentRegistry, which returns null and leaves messages when a field is bad.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene/Camera.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"

using namespace platform;

namespace {

// The camera belongs to the new object in the scene, so the returned reference is good only while
// that object exists.
Camera& AddCamera(Scene& scene, const std::string& name, glm::vec3 position, glm::vec3 euler) {
    GameObject& object = scene.CreateGameObject(name);
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetEulerAngles(euler);
    Camera& camera = object.AddComponent<Camera>();
    camera.PixelSize = glm::vec2(1080.0f, 1920.0f);
    return camera;
}

TEST(CameraTest, ProjectsPointsAlongItsForwardAxis) {
    Scene scene("s");
    Camera& camera = AddCamera(scene, "Cam", {0, 0, -10}, {0, 0, 0});
    const glm::vec3 centre = camera.WorldToViewportPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 0.5f, 1e-5f);
    EXPECT_NEAR(centre.y, 0.5f, 1e-5f);
    EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
    // Right and up in the world are right and up on screen.
    EXPECT_GT(camera.WorldToViewportPoint({1, 0, 0}).x, 0.5f);
    EXPECT_GT(camera.WorldToViewportPoint({0, 1, 0}).y, 0.5f);
    // Behind the camera: negative depth, which is how "in view" tests reject it.
    EXPECT_LT(camera.WorldToViewportPoint({0, 0, -20}).z, 0.0f);
    const glm::vec3 screen = camera.WorldToScreenPoint({0, 0, 0});
    // The viewport centre of 0.5 times 1080 gives 540 across, and 0.5 times 1920 gives 960 up.
    EXPECT_NEAR(screen.x, 540.0f, 1e-2f);
    EXPECT_NEAR(screen.y, 960.0f, 1e-2f);
}

TEST(CameraTest, ScreenRayGoesBackThroughTheProjectedPoint) {
    Scene scene("s");
    Camera& camera = AddCamera(scene, "Cam", {3, 12, -9}, {50, 20, 0});
    for (const glm::vec3& world : {glm::vec3(0, 0, 0), glm::vec3(4, 0, 2), glm::vec3(-3, 1, 6)}) {
        const glm::vec3 screen = camera.WorldToScreenPoint(world);
        glm::vec3 origin;
        glm::vec3 direction;
        camera.ScreenPointToRay(glm::vec2(screen), origin, direction);
        const glm::vec3 toPoint = world - origin;
        // Taking away the part of toPoint that runs along the ray leaves its distance from the
        // ray, which works only if direction has unit length. With direction (0, 0, 1) and toPoint
        // (0, 0.3, 5) the remainder is (0, 0.3, 0).
        const glm::vec3 offAxis = toPoint - direction * glm::dot(toPoint, direction);
        EXPECT_LT(glm::length(offAxis), 1e-2f);
        EXPECT_GT(glm::dot(toPoint, direction), 0.0f);
    }
}

TEST(CameraTest, OrthographicSizeIsHalfTheViewHeight) {
    Scene scene("s");
    Camera& camera = AddCamera(scene, "Cam", {0, 0, -5}, {0, 0, 0});
    camera.Orthographic = true;
    camera.OrthographicSize = 4.0f;
    // With a half height of 4 the view spans y from -4 to 4, so y = 4 maps to 1 and y = -4 to 0.
    // The second point is 15 units away instead of 5, which shows that distance does not scale the
    // picture.
    EXPECT_NEAR(camera.WorldToViewportPoint({0, 4, 0}).y, 1.0f, 1e-5f);
    EXPECT_NEAR(camera.WorldToViewportPoint({0, -4, 10}).y, 0.0f, 1e-5f);
}

TEST(CameraTest, MainIsTheTaggedCameraAndAllCamerasSortByDepth) {
    SceneManager scenes;
    Scene& scene = scenes.AddLoadedScene(std::make_unique<Scene>("Level"));
    Camera& ui = AddCamera(scene, "UI", {}, {});
    ui.Depth = 5.0f;
    Camera& menu = AddCamera(scene, "Menu", {}, {});
    menu.Depth = 1.0f;
    // Two cameras exist but neither has the tag, so Main must not fall back to one of them.
    EXPECT_EQ(Camera::Main(scenes), nullptr);
    Camera& main = AddCamera(scene, "Main", {}, {});
    main.GetGameObject().SetTag(Camera::MainCameraTag);
    main.Depth = -1.0f;
    EXPECT_EQ(Camera::Main(scenes), &main);
    // Creation order was UI, Menu, Main, the reverse of the depths -1, 1, 5, so an unsorted list
    // would fail here.
    EXPECT_EQ(Camera::AllCameras(scenes), (std::vector<Camera*>{&main, &menu, &ui}));
    main.GetGameObject().SetActive(false);
    menu.SetEnabled(false);
    EXPECT_EQ(Camera::Main(scenes), nullptr);
    EXPECT_EQ(Camera::AllCameras(scenes), (std::vector<Camera*>{&ui}));
    scenes.Shutdown();
}

TEST(CameraTest, LayersAndMasks) {
    Camera camera;
    camera.CullingMask = Camera::LayerMask({13, 14});
    EXPECT_TRUE(camera.SeesLayer(13));
    EXPECT_TRUE(camera.SeesLayer(14));
    EXPECT_FALSE(camera.SeesLayer(0));
    // Only layers 0 to 31 fit a 32-bit mask. Numbers outside that range must be turned away before
    // a shift, which C++ leaves undefined for them.
    EXPECT_FALSE(camera.SeesLayer(-1));
    EXPECT_FALSE(camera.SeesLayer(32));
    EXPECT_EQ(Camera::LayerMask({40, -3}), 0u);
}

TEST(CameraTest, ReadsItsFieldsFromAssets) {
    ComponentRegistry registry;
    RegisterBuiltinComponents(registry);
    std::vector<std::string> errors;
    auto component = registry.Create(
        "Camera",
        nlohmann::json::parse(R"({"fieldOfView": 40, "cullingMask": [13, 14], "depth": 2, "clearFlags": "depth",
                                  "backgroundColor": "#102030"})"),
        errors);
    ASSERT_NE(component, nullptr) << (errors.empty() ? "" : errors[0]);
    auto* camera = dynamic_cast<Camera*>(component.get());
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->FieldOfView, 40.0f);
    EXPECT_EQ(camera->CullingMask, Camera::LayerMask({13, 14}));
    EXPECT_EQ(camera->Depth, 2.0f);
    EXPECT_EQ(camera->ClearFlags, CameraClearFlags::Depth);

    // Each entry breaks one rule: a layer above 31, a near plane beyond the far one, a zero angle,
    // an unknown flag name.
    const std::vector<std::string> bad = {R"({"cullingMask": [33]})", R"({"near": 5, "far": 1})",
                                          R"({"fieldOfView": 0})", R"({"clearFlags": "sky"})"};
    for (const std::string& fields : bad) {
        // Without this, a message left by the previous entry would satisfy the check below.
        errors.clear();
        EXPECT_EQ(registry.Create("Camera", nlohmann::json::parse(fields), errors), nullptr) << fields;
        EXPECT_FALSE(errors.empty()) << fields;
    }
}

}  // namespace
