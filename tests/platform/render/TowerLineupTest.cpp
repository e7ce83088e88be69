/*
 * Renders one frame of a tower prefab repeated once per level along the x axis, then reads the
 * pixels back and measures each tower in its own column. The fixture opens the window and
 * renderer, AddTower and AddCamera fill the scene, and Measure turns a column into a top row and a
 * pixel count. Each level has to reach a higher row and cover clearly more pixels than the level
 * before it. Without a display the test is skipped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "TestDisplay.h"
#include "app/components/GameComponents.h"
#include "platform/assets/AssetLoader.h"
#include "platform/render/GlesRenderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneManager.h"

using namespace platform;

namespace {

constexpr int kWidth = 1400;
constexpr int kHeight = 420;
constexpr int kLevels = 7;
constexpr float kSpacing = 9.0f;  // [Units: m] between the towers of the line-up

// The seven levels of each dinosaur line as the generated prefabs draw them, side by side from the front. Set
// ARENA_LOOK_DIR to also write the line-ups as <line>.png there (the docs' towers picture).
class TowerLineupTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp, so the body does not run, but TearDown still does, with
        // window and renderer null.
        if (!rendertest::TestDisplay::Available()) {
            GTEST_SKIP() << "no display: " << rendertest::TestDisplay::Reason();
        }
        window = rendertest::TestDisplay::OpenWindow(kWidth, kHeight);
        ASSERT_NE(window, nullptr);
        scene = &scenes.AddLoadedScene(std::make_unique<Scene>("Lineup"));
        renderer = std::make_unique<GlesRenderer>(*window, scenes);
        settings.Fog = false;
        renderer->SetRenderSettings(&settings);
        arena::RegisterGameComponents(loader);
    }

    void TearDown() override {
        // The renderer was built on references to the window and the scene manager, so it goes
        // before either of them.
        renderer.reset();
        scenes.Shutdown();
        window.reset();
    }

    // One tower showing only the given level, all of its build pieces up.
    GameObject* AddTower(const std::string& prefab, int level, float x) {
        std::string error;
        GameObject* tower = loader.Instantiate(prefab, *scene, &error);
        EXPECT_NE(tower, nullptr) << error;
        // ASSERT_NE needs a void function, so the failure is recorded with EXPECT_NE and the null
        // is handled by hand.
        if (tower == nullptr) {
            return nullptr;
        }
        tower->GetTransform().SetPosition({x, 0, 0});
        tower->GetTransform().SetEulerAngles({0, 235, 0});
        Transform* models = tower->GetTransform().Find("Tower");
        EXPECT_NE(models, nullptr);
        if (models != nullptr) {
            for (Transform* model : models->Children()) {
                // Exactly the child named for the level stays active. If no name matches, the
                // whole tower is hidden and its column later fails as "nothing drawn".
                model->GetGameObject().SetActive(model->GetGameObject().Name() == "Level" + std::to_string(level));
            }
        }
        return tower;
    }

    Camera& AddCamera(float centreX, float distance) {
        GameObject& object = scene->CreateGameObject("MainCamera");
        object.SetTag(Camera::MainCameraTag);
        object.GetTransform().SetPosition({centreX, 9.0f, -distance});
        object.GetTransform().LookAt({centreX, 3.2f, 0.0f});
        Camera& camera = object.AddComponent<Camera>();
        camera.FieldOfView = 24.0f;
        camera.BackgroundColor = glm::vec4(0.72f, 0.86f, 0.98f, 1.0f);
        return camera;
    }

    std::unique_ptr<SdlWindow> window;
    SceneManager scenes;
    Scene* scene = nullptr;
    // The renderer is handed a pointer to this, so it is declared first and outlives the renderer.
    RenderSettings settings;
    std::unique_ptr<GlesRenderer> renderer;
    AssetLoader loader{AssetRoot(std::filesystem::path(ARENA_SOURCE_DIR) / "assets")};
};

// Rows and pixels the drawing covers, told from the background.
struct Coverage {
    // Rows count down from the top of the image, so a smaller value is a taller drawing; -1 means
    // no pixel differed from the background.
    int Top = -1;
    int Pixels = 0;
};

Coverage Measure(const ImageBuffer& image, const glm::vec4& background, int fromX, int toX) {
    // The float background is rounded to bytes as the frame stores it: 0.72, 0.86, 0.98 becomes
    // 184, 219, 250.
    const glm::u8vec4 sky(glm::round(glm::vec3(background) * 255.0f), 255);
    Coverage coverage;
    for (int y = 0; y < image.Height; ++y) {
        for (int x = fromX; x < toX; ++x) {
            const glm::u8vec4 p = image.At(x, y);
            // The bytes promote to int, so the differences can be negative before abs. A pixel off
            // by 4 in each channel sums to 12 and still counts as background; 13 is drawing.
            if (std::abs(p.r - sky.r) + std::abs(p.g - sky.g) + std::abs(p.b - sky.b) > 12) {
                ++coverage.Pixels;
                if (coverage.Top < 0) {
                    coverage.Top = y;
                }
            }
        }
    }
    return coverage;
}

TEST_P(TowerLineupTest, EveryLevelStandsTallerAndBiggerThanTheOneBefore) {
    const std::string prefab = GetParam();
    // Seven towers leave six gaps, 54 in all, so the centres run from -27 to 27 around the
    // camera's x of 0.
    const float width = kSpacing * (kLevels - 1);
    for (int level = 0; level < kLevels; ++level) {
        AddTower(prefab, level, kSpacing * static_cast<float>(level) - width / 2.0f);
    }
    Camera& camera = AddCamera(0.0f, 58.0f);
    renderer->DrawFrame();
    const ImageBuffer image = renderer->ReadPixels();
    if (const char* dir = std::getenv("ARENA_LOOK_DIR")) {
        EXPECT_TRUE(image.WritePng((std::filesystem::path(dir) / (prefab + ".png")).string()));
    }
    // Each tower in its own column of the frame, round where its centre lands: the tops climb (smaller row) and
    // the areas grow.
    Coverage previous;
    for (int level = 0; level < kLevels; ++level) {
        SCOPED_TRACE(level);
        const float x = kSpacing * static_cast<float>(level) - width / 2.0f;
        // A column reaches half a spacing to each side of the centre: level 0 covers x from -31.5
        // to -22.5, where level 1 begins. Measure leaves out the end column, so neighbours share
        // no pixel.
        const int from = static_cast<int>(camera.WorldToScreenPoint({x - kSpacing / 2.0f, 0.0f, 0.0f}).x);
        const int to = static_cast<int>(camera.WorldToScreenPoint({x + kSpacing / 2.0f, 0.0f, 0.0f}).x);
        const Coverage now = Measure(image, camera.BackgroundColor, std::max(from, 0), std::min(to, kWidth));
        // Stops here because a Top of -1 would pass the "smaller row" check below.
        ASSERT_GE(now.Top, 0) << "nothing drawn";
        if (level > 0) {
            EXPECT_LT(now.Top, previous.Top);
            // At least a tenth more area, in integer arithmetic: after 1000 pixels the next level
            // needs 1101.
            EXPECT_GT(now.Pixels, previous.Pixels * 11 / 10);
        }
        previous = now;
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, TowerLineupTest, ::testing::Values("Tower_Raptor", "Tower_Stego", "Tower_Rex"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
