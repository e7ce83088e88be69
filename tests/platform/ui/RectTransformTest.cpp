#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "platform/scene/Scene.h"

using namespace platform;

namespace {

GameObject& AddCanvas(Scene& scene, const std::string& name, glm::vec2 screen) {
    GameObject& object = scene.CreateGameObject(name);
    object.AddComponent<RectTransform>();
    object.AddComponent<Canvas>().ScreenSize = screen;
    return object;
}

}  // namespace

// Parents and canvases are remembered between measurements; every change of the tree must still show at once.
TEST(RectTransformTest, RectsFollowReparentingAndCanvasesAddedOrRemoved) {
    Scene scene("UI");
    GameObject& small = AddCanvas(scene, "Small", {400.0f, 300.0f});
    GameObject& large = AddCanvas(scene, "Large", {1000.0f, 800.0f});
    GameObject& panel = uitest::AddBox(small, "Panel", {0.0f, 0.0f}, {0.0f, 0.0f}, false);
    auto& rect = *panel.GetComponent<RectTransform>();
    rect.StretchToParent();
    EXPECT_EQ(rect.WorldRect().Size(), glm::vec2(400.0f, 300.0f));

    panel.GetTransform().SetParent(&large.GetTransform(), false);
    EXPECT_EQ(rect.WorldRect().Size(), glm::vec2(1000.0f, 800.0f));
    EXPECT_EQ(rect.ParentRect(), large.GetComponent<RectTransform>());
    EXPECT_EQ(rect.TopCanvas(), large.GetComponent<Canvas>());

    // A canvas of its own below a root canvas is not a root: the panel still measures against its parent.
    Canvas& nested = panel.AddComponent<Canvas>();
    nested.ScreenSize = {50.0f, 50.0f};
    EXPECT_EQ(rect.WorldRect().Size(), glm::vec2(1000.0f, 800.0f));
    EXPECT_EQ(rect.TopCanvas(), large.GetComponent<Canvas>());

    // Taken out to the top of the scene, its own canvas becomes the root it measures against.
    panel.GetTransform().SetParent(nullptr, false);
    EXPECT_EQ(rect.WorldRect().Size(), glm::vec2(50.0f, 50.0f));
    EXPECT_EQ(rect.TopCanvas(), &nested);
    GameObject::DestroyImmediate(&nested);
    EXPECT_EQ(rect.TopCanvas(), nullptr);
    EXPECT_EQ(rect.ParentRect(), nullptr);
    EXPECT_NE(rect.WorldRect().Size(), glm::vec2(50.0f, 50.0f));
}

TEST(RectTransformTest, FieldChangesShowWithoutAnyStructureChange) {
    Scene scene("UI");
    GameObject& root = AddCanvas(scene, "Root", {400.0f, 300.0f});
    GameObject& box = uitest::AddBox(root, "Box", {10.0f, 20.0f}, {30.0f, 40.0f}, false);
    auto& rect = *box.GetComponent<RectTransform>();
    EXPECT_EQ(rect.WorldRect().Min, glm::vec2(10.0f, 20.0f));
    root.GetComponent<Canvas>()->ScaleFactor = 2.0f;
    rect.SizeDelta = {5.0f, 5.0f};
    EXPECT_EQ(rect.WorldRect().Min, glm::vec2(20.0f, 40.0f));
    EXPECT_EQ(rect.WorldRect().Size(), glm::vec2(10.0f, 10.0f));
}
