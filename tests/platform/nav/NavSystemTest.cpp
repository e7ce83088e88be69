/*
 * Checks that the navigation mesh follows the scenes a SceneManager loads and unloads, and that
 * obstacles and agents react to it. The fixture loads scenes by name from a source that builds
 * them in code, then runs frames in which the scene manager updates before the navigation. Tests
 * look at the result after those frames, mostly by sampling points on the mesh. Others hand a
 * scene straight to BuildFromScene, or create an agent from JSON fields without a navigation
 * system.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "NavTestScenes.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/nav/NavComponents.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavSystem.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"

using namespace platform;

namespace {

constexpr float Frame = 1.0f / 60.0f;

// "Arena*" scenes have 40 m of ground and a tower with a carving obstacle at (10, 0, 10); "Menu" has none.
class LevelSource : public SceneSource {
public:
    bool Prepare(const std::string&, std::string&) override { return true; }
    bool Build(const std::string& name, Scene& scene, std::string&) override {
        // rfind from position 0 can match at the start alone, so this is a prefix test: "Arena1"
        // and "ArenaSmall" pass, "Menu" does not.
        if (name.rfind("Arena", 0) == 0) {
            navtest::AddGround(scene, name == "ArenaSmall" ? 10.0f : 40.0f);
            navtest::AddBoxObstacle(scene, {10.0f, 1.0f, 10.0f}, {3.0f, 2.0f, 3.0f}, "Tower");
        } else {
            scene.CreateGameObject("Menu");
        }
        return true;
    }
};

class NavSystemTest : public ::testing::Test {
protected:
    NavSystemTest() {
        scenes.SetSceneSource(&source);
        // Registered before the navigation: its handler must still find the mesh built.
        scenes.LoadSceneSuccess.Add([this](const LoadSceneSuccessArgs& args) {
            NavMeshHit hit;
            // Runs inside the load event, so the entry tells whether the mesh already existed at
            // that moment, not some frames later.
            loadedWithMesh.push_back(args.SceneAssetName + (nav.SamplePosition({0.0f, 0.0f, 0.0f}, hit, 1.0f)
                                                                ? " with mesh"
                                                                : " without mesh"));
        });
        nav.Attach(scenes);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Scenes go first, so the navigation update sees the loads, unloads and object changes
            // of the same frame.
            scenes.Update(Frame, Frame);
            nav.Update(Frame);
        }
    }
    // A point up to 0.3 m off the mesh still counts as walkable, so a probe for a carved hole must
    // lie deeper inside it than that.
    bool Walkable(const glm::vec3& p) const {
        NavMeshHit hit;
        return nav.SamplePosition(p, hit, 0.3f);
    }

    LogCapture log;
    // Members are destroyed in reverse order: nav goes before the scenes it is attached to, and
    // scenes before the source it points to.
    LevelSource source;
    SceneManager scenes;
    NavSystem nav;
    std::vector<std::string> loadedWithMesh;
};

TEST_F(NavSystemTest, BuildsOnLoadAndDropsOnUnload) {
    EXPECT_FALSE(nav.HasNavMesh());
    EXPECT_TRUE(nav.CalculateTriangulation().Indices.empty());
    Random random(1);
    EXPECT_FALSE(nav.RandomPoint(random).has_value());

    scenes.LoadScene("Arena1");
    Frames(5);
    ASSERT_TRUE(nav.HasNavMesh());
    EXPECT_EQ(nav.ActiveSceneName(), "Arena1");
    EXPECT_EQ(loadedWithMesh, std::vector<std::string>{"Arena1 with mesh"});
    EXPECT_FALSE(Walkable({10.0f, 0.0f, 10.0f})) << "the tower carved at load";
    const std::uint64_t revision = nav.MeshRevision();

    scenes.UnloadScene("Arena1");
    Frames(1);
    EXPECT_FALSE(nav.HasNavMesh());
    EXPECT_EQ(nav.ActiveSceneName(), "");
    // Dropping the mesh counts as a change too, so code that remembers a revision notices the
    // loss.
    EXPECT_NE(nav.MeshRevision(), revision);
    EXPECT_TRUE(nav.CalculateTriangulation().Indices.empty());
    NavMeshPath path;
    EXPECT_FALSE(nav.CalculatePath({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, path));

    scenes.LoadScene("ArenaSmall");
    Frames(5);
    ASSERT_TRUE(nav.HasNavMesh());
    // Both points lie on the 40 m ground of Arena1, but 15 m is beyond a 10 m ground, so a mesh
    // left over from the first level would fail the second check.
    EXPECT_TRUE(Walkable({4.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(Walkable({15.0f, 0.0f, 0.0f})) << "the new level's size, not the old one's";
}

TEST_F(NavSystemTest, ScenesWithoutGroundLeaveTheLevelAlone) {
    scenes.LoadScene("Arena1");
    Frames(5);
    scenes.LoadScene("Menu");
    Frames(5);
    EXPECT_EQ(nav.ActiveSceneName(), "Arena1");
    scenes.UnloadScene("Menu");
    Frames(1);
    EXPECT_TRUE(nav.HasNavMesh());
}

TEST_F(NavSystemTest, ObstacleComponentsCarveWhileActiveAndFollowMoves) {
    scenes.LoadScene("Arena1");
    Frames(5);
    Scene& entities = *scenes.GetScene("Arena1");
    NavMeshObstacle& crate = navtest::AddBoxObstacle(entities, {-10.0f, 0.5f, 0.0f}, {2.0f, 1.0f, 2.0f}, "Crate");
    EXPECT_TRUE(Walkable({-10.0f, 0.0f, 0.0f})) << "carving waits for the update";
    Frames(1);
    EXPECT_FALSE(Walkable({-10.0f, 0.0f, 0.0f}));

    crate.GetGameObject().SetActive(false);
    Frames(1);
    EXPECT_TRUE(Walkable({-10.0f, 0.0f, 0.0f}));

    crate.GetGameObject().SetActive(true);
    // Reactivated and moved within one frame: a single update has to leave the old place whole and
    // carve the new one.
    crate.GetTransform().SetPosition({-10.0f, 0.5f, -8.0f});
    Frames(1);
    EXPECT_TRUE(Walkable({-10.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(Walkable({-10.0f, 0.0f, -8.0f}));

    crate.Size = glm::vec3(2.0f, 1.0f, 8.0f);  // a resize like a tower's level-up
    Frames(1);
    // With a depth of 8 around z = -8 the crate reaches z = -12, so -11.5 is inside it; at the
    // former depth of 2 it ended at -9.
    EXPECT_FALSE(Walkable({-10.0f, 0.0f, -11.5f}));

    crate.Carve = false;
    Frames(1);
    EXPECT_TRUE(Walkable({-10.0f, 0.0f, -8.0f}));
    // Carving is switched on again first, so that the destroyed crate has a hole to close;
    // otherwise the last check would prove nothing.
    crate.Carve = true;
    Frames(1);
    GameObject::Destroy(&crate.GetGameObject());
    // Destroy leaves the removal to this flush, which puts it before the next navigation update.
    scenes.FlushDestroyed();
    Frames(1);
    EXPECT_TRUE(Walkable({-10.0f, 0.0f, -8.0f}));
}

TEST_F(NavSystemTest, CapsuleObstaclesCarveACircle) {
    scenes.LoadScene("Arena1");
    Frames(5);
    GameObject& post = scenes.GetScene("Arena1")->CreateGameObject("Post");
    post.GetTransform().SetPosition({0.0f, 1.0f, -10.0f});
    auto& obstacle = post.AddComponent<NavMeshObstacle>();
    obstacle.Shape = ObstacleShape::Capsule;
    obstacle.Radius = 1.0f;
    obstacle.Height = 2.0f;
    Frames(1);
    EXPECT_FALSE(Walkable({0.0f, 0.0f, -10.0f}));
    // This point is on the rim of the circle. With the 0.3 m reach of Walkable, the mesh has to
    // end more than 0.3 m outside the obstacle.
    EXPECT_FALSE(Walkable({1.0f, 0.0f, -10.0f}));
    EXPECT_TRUE(Walkable({0.0f, 0.0f, -7.0f}));
}

TEST_F(NavSystemTest, AgentsOfWatchedScenesWalkOnTheLevelAndStopWhenItGoes) {
    Scene instances("Entity Instances");
    // This scene is not loaded through the manager, so the navigation learns of its agents by this
    // call.
    nav.WatchScene(instances);
    GameObject& player = instances.CreateGameObject("Player");
    player.GetTransform().SetPosition({-15.0f, 0.0f, 0.0f});
    NavMeshAgent& agent = player.AddComponent<NavMeshAgent>();
    // Requested before there is a mesh: the destination is kept as pending and taken up once a
    // level arrives.
    agent.SetDestination({15.0f, 0.0f, 0.0f});
    Frames(1);
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_TRUE(agent.PathPending());

    scenes.LoadScene("Arena1");
    Frames(30);
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_TRUE(agent.HasPath());
    const float x = player.GetTransform().Position().x;
    EXPECT_GT(x, -15.0f);

    scenes.UnloadScene("Arena1");
    Frames(10);
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_NEAR(player.GetTransform().Position().x, x, 0.5f);

    scenes.LoadScene("Arena1");
    // 700 frames are about 11.7 s, for less than 30 m left to walk. No new destination is set
    // after the reload.
    Frames(700);
    EXPECT_NEAR(player.GetTransform().Position().x, 15.0f, 1e-2f) << "the request survives a rebuild";
    // The scene is a local that dies before the fixture's nav, so it is taken off the watch list
    // first.
    nav.UnwatchScene(instances);
}

TEST_F(NavSystemTest, GroundlessBuildIsReportedAndDropsTheOldMesh) {
    scenes.LoadScene("Arena1");
    Frames(5);
    Scene empty("Empty");
    // A direct build without ground drops the current mesh, whereas loading the groundless Menu
    // through the manager keeps it.
    EXPECT_FALSE(nav.BuildFromScene(empty));
    EXPECT_FALSE(nav.HasNavMesh());
    EXPECT_TRUE(log.ContainsText("Scene 'Empty' has no navigation ground."));

    Scene walls("Walls");
    // A wall gives the build some geometry but nothing to walk on, which is reported differently
    // from a scene without ground.
    navtest::AddWall(walls, {0.0f, 1.0f, 0.0f}, {3.0f, 2.0f, 3.0f});
    EXPECT_FALSE(nav.BuildFromScene(walls));
    EXPECT_TRUE(log.ContainsText("Navigation mesh of scene 'Walls' could not be built: no walkable ground."));
}

TEST(NavComponentsTest, AgentsComeFromAssetFields) {
    ComponentRegistry registry;
    RegisterNavComponents(registry);
    std::vector<std::string> errors;
    auto component = registry.Create(
        "NavMeshAgent", nlohmann::json{{"speed", 6.0}, {"angularSpeed", 240.0}, {"stoppingDistance", 0.5}}, errors);
    ASSERT_NE(component, nullptr);
    auto* agent = dynamic_cast<NavMeshAgent*>(component.get());
    ASSERT_NE(agent, nullptr);
    EXPECT_FLOAT_EQ(agent->Speed, 6.0f);
    EXPECT_FLOAT_EQ(agent->AngularSpeed, 240.0f);
    EXPECT_FLOAT_EQ(agent->StoppingDistance, 0.5f);

    // Emptied so that an error found below can come from the negative speed alone; the rejected
    // component is a null pointer.
    errors.clear();
    EXPECT_EQ(registry.Create("NavMeshAgent", nlohmann::json{{"speed", -1.0}}, errors), nullptr);
    EXPECT_FALSE(errors.empty());
}

}  // namespace

// A session walks the level table: each ground is voxelised once, however many other levels come between.
TEST(NavSystemCache, EveryLevelGroundOfASessionIsBuiltOnce) {
    NavSystem nav;
    std::vector<std::unique_ptr<Scene>> levels;
    for (int i = 0; i < 12; ++i) {
        auto scene = std::make_unique<Scene>("Level_" + std::to_string(i));
        navtest::AddGround(*scene, 40.0f);
        // The wall shifts by 2 m per level, from x = -12 to x = 10, so no two levels have the same
        // geometry and each needs its own cache entry.
        navtest::AddWall(*scene, {-12.0f + 2.0f * static_cast<float>(i), 1.0f, 0.0f}, {2.0f, 2.0f, 10.0f});
        levels.push_back(std::move(scene));
    }
    for (const auto& level : levels) {
        ASSERT_TRUE(nav.BuildFromScene(*level));
    }
    EXPECT_EQ(nav.RasterCache().EntryCount(), levels.size());
    for (const auto& level : levels) {
        ASSERT_TRUE(nav.BuildFromScene(*level));
        NavMeshPath path;
        // The wall is 10 m long in z and stands between start and goal, so a path has to lead
        // around its end.
        EXPECT_TRUE(nav.CalculatePath({-15.0f, 0.0f, 0.0f}, {15.0f, 0.0f, 0.0f}, path)) << level->Name();
    }
    EXPECT_EQ(nav.RasterCache().EntryCount(), levels.size()) << "every rebuild came from the cache";
}
