#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include "app/components/GameComponents.h"
#include "platform/assets/AssetLoader.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneManager.h"

using namespace platform;

namespace {

constexpr int kLevels = 7;

// What the renderer would draw of one tower: the box round every drawn mesh and how many there are.
struct Drawn {
    glm::vec3 Min{std::numeric_limits<float>::max()};
    glm::vec3 Max{std::numeric_limits<float>::lowest()};
    std::size_t Meshes = 0;

    float Top() const { return Max.y; }
    glm::vec3 Extent() const { return Max - Min; }
};

// Each generated tower line as the match's build view shows it: one level model active, its build pieces (the
// model's children) either all up or all down, as at the start of the level.
class TowerBuildViewTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        arena::RegisterGameComponents(loader);
        scene = &scenes.AddLoadedScene(std::make_unique<Scene>("Towers"));
        std::string error;
        tower = loader.Instantiate(GetParam(), *scene, &error);
        ASSERT_NE(tower, nullptr) << error;
        models = tower->GetTransform().Find("Tower");
        ASSERT_NE(models, nullptr);
        ASSERT_EQ(models->Children().size(), static_cast<std::size_t>(kLevels));
        // Far back and wide, so no mesh of even the tallest level leaves the view.
        GameObject& object = scene->CreateGameObject("Cam");
        object.GetTransform().SetPosition({0, 5, -120});
        object.GetTransform().LookAt({0, 3, 0});
        camera = &object.AddComponent<Camera>();
        camera->PixelSize = {512, 512};
        camera->FieldOfView = 40.0f;
    }
    ~TowerBuildViewTest() override { scenes.Shutdown(); }

    Drawn Show(int level, bool piecesUp) {
        for (Transform* model : models->Children()) {
            const bool current = model->GetGameObject().Name() == "Level" + std::to_string(level);
            model->GetGameObject().SetActive(current);
            if (current) {
                for (Transform* piece : model->Children()) {
                    piece->GetGameObject().SetActive(piecesUp);
                }
            }
        }
        DrawList list;
        DrawListBuilder::Build(scenes, *camera, list);
        EXPECT_EQ(list.Culled, 0u) << "the view must hold the whole tower";
        Drawn drawn;
        auto add = [&drawn](const DrawInstance& instance) {
            ++drawn.Meshes;
            // Every primitive fits the unit cube round its centre.
            for (int corner = 0; corner < 8; ++corner) {
                const glm::vec4 local((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f,
                                      (corner & 4) ? 0.5f : -0.5f, 1.0f);
                const glm::vec3 world(instance.Model * local);
                drawn.Min = glm::min(drawn.Min, world);
                drawn.Max = glm::max(drawn.Max, world);
            }
        };
        for (const auto& group : list.Opaque) {
            std::for_each(group.begin(), group.end(), add);
        }
        for (const auto& group : list.Transparent) {
            std::for_each(group.begin(), group.end(), add);
        }
        return drawn;
    }

    AssetLoader loader{AssetRoot(std::filesystem::path(ARENA_SOURCE_DIR) / "assets")};
    SceneManager scenes;
    Scene* scene = nullptr;
    GameObject* tower = nullptr;
    Transform* models = nullptr;
    Camera* camera = nullptr;
};

TEST_P(TowerBuildViewTest, UnbuiltSiteShowsOnlyItsPedestalAndTheNestBuildsOnIt) {
    EXPECT_EQ(Show(0, false).Meshes, 1u) << "an unbuilt site shows its pedestal and nothing on it";
    EXPECT_GT(Show(0, true).Meshes, 1u);
}

TEST_P(TowerBuildViewTest, ALevelUpKeepsTheBeastStandingAndOnlyItsFeaturesBuildUp) {
    Drawn previousBody = Show(0, false);
    Drawn previousBuilt = Show(0, true);
    for (int level = 1; level < kLevels; ++level) {
        SCOPED_TRACE("Level" + std::to_string(level));
        const Drawn body = Show(level, false);
        const Drawn built = Show(level, true);
        // The body is more than the pedestal, and the pieces add to it.
        EXPECT_GT(body.Meshes, 4u);
        EXPECT_GT(built.Meshes, body.Meshes);
        // Just levelled up, nothing filled yet: the tower stands at least as tall as the finished level before,
        // and its body is at least the one before in every direction.
        EXPECT_GE(body.Top(), previousBuilt.Top() - 0.01f);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(body.Extent()[axis], previousBody.Extent()[axis] - 0.01f) << "axis " << axis;
        }
        EXPECT_GE(body.Meshes, previousBody.Meshes);
        previousBody = body;
        previousBuilt = built;
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, TowerBuildViewTest, ::testing::Values("Tower_Raptor", "Tower_Stego", "Tower_Rex"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
