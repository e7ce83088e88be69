#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/components/GameComponents.h"
#include "core/GameSetting.h"
#include "core/camera/CameraView.h"
#include "core/camera/Camerafollow.h"
#include "entity/SingletonRegistry.h"
#include "entry/GameEntry.h"
#include "platform/assets/AssetLoader.h"
#include "platform/entity/EntityManager.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneManager.h"

using namespace arena;

namespace {

const std::filesystem::path kAssets = std::filesystem::path(ARENA_SOURCE_DIR) / "assets";

struct Shape {
    const char* Name;
    glm::vec2 Pixels;
};
const Shape kShapes[] = {{"portrait 720x1280", {720, 1280}}, {"landscape 1280x720", {1280, 720}}};

// A real level scene with the game's settings asset: the rig as the level reader sets it up, its shown view, and a
// stand-in player the match view follows.
class CameraViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetAll();
        GameEntry::Reset();
        // The rig asks the entity manager whether its target is an entity's.
        GameEntry::Entity = &entities;
        settings =
            std::make_unique<GameSetting>(GameSettingSo::Load((kAssets / GameSetting::kSettingAssetPath).string()));
        settings->Awake();
        RegisterGameComponents(loader);
        scene = &scenes.AddLoadedScene(std::make_unique<platform::Scene>("Level_Arena3A"));
        std::string error;
        ASSERT_TRUE(loader.BuildScene("Level_Arena3A", *scene, error)) << error;
        platform::GameObject* root = scene->FindWithTag("CameraRoot");
        ASSERT_NE(root, nullptr);
        rig = &root->AddComponent<Camerafollow>();
        view = &CameraView::Attach(*rig);
        ASSERT_NE(view->ShownCamera(), nullptr);
        platform::GameObject* sites = scene->Find("TowerBuildNodes");
        ASSERT_NE(sites, nullptr);
        ASSERT_FALSE(sites->GetTransform().Children().empty());
        for (platform::Transform* site : sites->GetTransform().Children()) {
            sitePositions.push_back(site->Position());
        }
        player = &scene->CreateGameObject("Player");
        // Beside its own site, towards the middle of the field.
        const glm::vec3 own = sitePositions.front();
        player->GetTransform().SetPosition(own - glm::normalize(glm::vec3(own.x, 0.0f, own.z)) * 3.0f);
    }
    void TearDown() override {
        scenes.Shutdown();
        settings.reset();
        SingletonRegistry::ResetAll();
        GameEntry::Reset();
    }

    void StartMatchView(glm::vec2 pixels) {
        view->ShownCamera()->PixelSize = pixels;
        rig->SetTarget(&player->GetTransform());
        rig->SetViewPort(ViewPort::GameView);
    }

    // One frame: the rig on its physics steps, then the shown view.
    void Frame(float dt) {
        for (m_StepClock += dt; m_StepClock >= 0.02f; m_StepClock -= 0.02f) {
            rig->Step();
        }
        view->Advance(dt);
    }

    glm::vec3 Eye() const { return view->ShownCamera()->GetTransform().Position(); }

    glm::vec3 NearestOtherSite(const glm::vec3& from) const {
        glm::vec3 best(0.0f);
        float distance = std::numeric_limits<float>::max();
        for (const glm::vec3& site : sitePositions) {
            const float d = glm::distance(site, from);
            if (d > 6.0f && d < distance) {
                distance = d;
                best = site;
            }
        }
        return best;
    }

    platform::EntityManager entities;
    std::unique_ptr<GameSetting> settings;
    platform::AssetLoader loader{platform::AssetRoot(kAssets)};
    platform::SceneManager scenes;
    platform::Scene* scene = nullptr;
    Camerafollow* rig = nullptr;
    CameraView* view = nullptr;
    platform::GameObject* player = nullptr;
    std::vector<glm::vec3> sitePositions;
    float m_StepClock = 0.0f;
};

// Where the ray through a viewport point (0..1 from the bottom left) meets the ground, and whether it does.
bool GroundUnder(const platform::Camera& camera, glm::vec2 viewport, glm::vec3& hit) {
    glm::vec3 origin(0.0f);
    glm::vec3 direction(0.0f);
    camera.ScreenPointToRay(viewport * camera.PixelSize, origin, direction);
    if (direction.y >= -1e-4f) {
        return false;
    }
    hit = origin + direction * (-origin.y / direction.y);
    return true;
}

TEST_F(CameraViewTest, TheHorizonStaysAboveTheMatchViewInBothWindowShapes) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.Name);
        StartMatchView(shape.Pixels);
        // The opening framing, then the default zoom once the player walks off.
        for (int frame = 0; frame < 2; ++frame) {
            SCOPED_TRACE(frame == 0 ? "opening" : "default zoom");
            if (frame == 1) {
                player->GetTransform().SetPosition(player->GetTransform().Position() + glm::vec3(2, 0, 0));
                for (int i = 0; i < 180; ++i) {
                    Frame(1.0f / 60.0f);
                }
            } else {
                Frame(1.0f / 60.0f);
            }
            const platform::Camera& camera = *view->ShownCamera();
            // The horizon: ground points ever farther ahead, left and right, all land above the top edge.
            glm::vec3 ahead = camera.GetTransform().Forward();
            ahead.y = 0.0f;
            ahead = glm::normalize(ahead);
            const glm::vec3 side = glm::normalize(glm::cross(glm::vec3(0, 1, 0), ahead));
            for (float across : {-1.0f, 0.0f, 1.0f}) {
                const glm::vec3 far = camera.GetTransform().Position() + (ahead + side * across) * 5000.0f;
                const glm::vec3 p = camera.WorldToViewportPoint(glm::vec3(far.x, 0.0f, far.z));
                EXPECT_GT(p.y, 1.0f) << "across " << across;
            }
            // Every corner of the frame looks down onto the ground, not over it.
            for (glm::vec2 corner : {glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(0, 0), glm::vec2(1, 0)}) {
                glm::vec3 hit(0.0f);
                ASSERT_TRUE(GroundUnder(camera, corner, hit)) << corner.x << "," << corner.y;
                EXPECT_LT(glm::distance(hit, player->GetTransform().Position()), 120.0f);
            }
        }
        view->Advance(0.0f);
        rig->SetViewPort(ViewPort::HomeView);
        view->Advance(1.0f / 60.0f);
    }
}

TEST_F(CameraViewTest, TheMatchOpensOnThePlayerAndTheNearestOtherSite) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.Name);
        rig->SetViewPort(ViewPort::HomeView);
        view->Advance(1.0f / 60.0f);
        StartMatchView(shape.Pixels);
        Frame(1.0f / 60.0f);
        const platform::Camera& camera = *view->ShownCamera();
        const glm::vec3 me = player->GetTransform().Position();
        for (const glm::vec3& point : {me + glm::vec3(0, 1, 0), NearestOtherSite(me) + glm::vec3(0, 2, 0)}) {
            const glm::vec3 p = camera.WorldToViewportPoint(point);
            EXPECT_GT(p.z, 0.0f);
            EXPECT_TRUE(p.x > 0.05f && p.x < 0.95f && p.y > 0.05f && p.y < 0.95f) << p.x << ", " << p.y;
        }
    }
}

// A player running at speed along a path of straight legs; the legs' turns are sharp (a step in heading).
struct Leg {
    glm::vec3 Velocity;
    float Seconds;
};
const std::vector<Leg> kZigZag = {{{6, 0, 0}, 1.5f}, {{-6, 0, 0}, 1.0f}, {{0, 0, 6}, 0.8f}, {{0, 0, 0}, 1.5f}};

glm::vec3 PathAt(const glm::vec3& start, float t) {
    glm::vec3 at = start;
    for (const Leg& leg : kZigZag) {
        const float part = std::min(t, leg.Seconds);
        at += leg.Velocity * part;
        t -= part;
        if (t <= 0.0f) {
            break;
        }
    }
    return at;
}

float PathSeconds() {
    float total = 0.0f;
    for (const Leg& leg : kZigZag) {
        total += leg.Seconds;
    }
    return total;
}

TEST_F(CameraViewTest, TheFollowIsDampedThroughSharpTurnsAndSettlesOnThePlayer) {
    StartMatchView(kShapes[0].Pixels);
    Frame(1.0f / 60.0f);
    const glm::vec3 start = player->GetTransform().Position();
    // Walk off the opening framing first, then settle.
    player->GetTransform().SetPosition(start + glm::vec3(1, 0, 0));
    for (int i = 0; i < 120; ++i) {
        Frame(1.0f / 60.0f);
    }
    const glm::vec3 origin = player->GetTransform().Position();
    const glm::vec3 offset = Eye() - origin;  // where the eye stands from a settled-on player
    const float dt = 1.0f / 60.0f;
    glm::vec3 previous = Eye();
    float worstStep = 0.0f;
    float worstLag = 0.0f;
    for (float t = dt; t <= PathSeconds() + 1e-4f; t += dt) {
        player->GetTransform().SetPosition(PathAt(origin, t));
        Frame(dt);
        worstStep = std::max(worstStep, glm::distance(Eye(), previous));
        worstLag = std::max(worstLag, glm::distance(Eye() - offset, player->GetTransform().Position()));
        previous = Eye();
    }
    // The heading flips from +x to -x at 6 m/s: the eye never jumps more than the player moves in a frame...
    EXPECT_LE(worstStep, 6.0f * dt * 1.05f);
    // ...trails by little...
    EXPECT_LT(worstLag, 1.6f);
    // ...and has settled on the standing player without swinging past it.
    EXPECT_LT(glm::distance(Eye() - offset, player->GetTransform().Position()), 0.02f);
}

TEST_F(CameraViewTest, ThirtyAndOneHundredTwentyFramesASecondFollowTheSamePath) {
    StartMatchView(kShapes[1].Pixels);
    const glm::vec3 origin = player->GetTransform().Position() + glm::vec3(1, 0, 0);
    auto run = [&](int fps) {
        // The same settled start for both runs.
        rig->SetViewPort(ViewPort::HomeView);
        view->Advance(0.0f);
        player->GetTransform().SetPosition(origin - glm::vec3(1, 0, 0));
        rig->SetViewPort(ViewPort::GameView);
        Frame(1.0f / 60.0f);
        player->GetTransform().SetPosition(origin);
        for (int i = 0; i < 240; ++i) {
            Frame(1.0f / 60.0f);
        }
        const float dt = 1.0f / static_cast<float>(fps);
        std::vector<glm::vec3> samples;  // at every 0.5 s
        const int frames = static_cast<int>(std::lround(PathSeconds() * static_cast<float>(fps)));
        for (int frame = 1; frame <= frames; ++frame) {
            player->GetTransform().SetPosition(PathAt(origin, static_cast<float>(frame) * dt));
            Frame(dt);
            if (frame % (fps / 2) == 0) {
                samples.push_back(Eye());
            }
        }
        return samples;
    };
    const std::vector<glm::vec3> slow = run(30);
    const std::vector<glm::vec3> fast = run(120);
    ASSERT_EQ(slow.size(), fast.size());
    for (std::size_t i = 0; i < slow.size(); ++i) {
        EXPECT_LT(glm::distance(slow[i], fast[i]), 0.08f) << "at " << 0.5 * static_cast<double>(i + 1) << " s";
    }
    EXPECT_LT(glm::distance(slow.back(), fast.back()), 0.01f) << "both settle on the same spot";
}

TEST_F(CameraViewTest, TheShownViewCopiesTheRigOutsideTheMatchAndTheRigCameraStopsDrawing) {
    platform::Camera* reference = rig->ReferenceCamera();
    ASSERT_NE(reference, nullptr);
    EXPECT_FALSE(reference->Enabled()) << "only the shown view draws";
    EXPECT_EQ(platform::Camera::Main(scenes), view->ShownCamera());
    EXPECT_EQ(rig->ShownCamera(), view->ShownCamera());
    EXPECT_EQ(view->ShownCamera()->FieldOfView, reference->FieldOfView);
    player->GetTransform().SetPosition({4, 0, 4});
    rig->SetTarget(&player->GetTransform());
    rig->SetViewPort(ViewPort::HomeView);
    for (int i = 0; i < 30; ++i) {
        Frame(1.0f / 60.0f);
    }
    const platform::Transform& shown = view->ShownCamera()->GetTransform();
    EXPECT_LT(glm::distance(shown.Position(), reference->GetTransform().Position()), 1e-4f);
    EXPECT_GT(std::fabs(glm::dot(shown.Rotation(), reference->GetTransform().Rotation())), 0.99999f);
    // A second look-up of the same rig finds the same view.
    EXPECT_EQ(&CameraView::Attach(*rig), view);
}

}  // namespace
