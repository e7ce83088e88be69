/*
 * Times the navigation mesh on one fixed arena: building it, querying points and paths on it, and
 * carving a tower in and out. Ground and blocks go into the mesh as geometry, while the towers are
 * obstacles cut out of it afterwards. The two build benchmarks work from the bare scene; the
 * others start from an Arena that has already been built, watched and updated once, so that their
 * loops measure queries or carving alone.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/base/Random.h"
#include "platform/nav/NavSceneGeometry.h"
#include "platform/nav/NavSystem.h"
#include "platform/nav/NavWorld.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/NavGround.h"
#include "platform/scene/NavMeshObstacle.h"
#include "platform/scene/Scene.h"

using namespace platform;

namespace {

// A 60 x 60 m arena: flat ground, four solid blocks and six carving towers.
std::unique_ptr<Scene> MakeArena() {
    auto scene = std::make_unique<Scene>("Arena");
    GameObject& ground = scene->CreateGameObject("Ground");
    auto& plane = ground.AddComponent<MeshRenderer>();
    plane.Primitive = MeshPrimitive::Plane;
    plane.Size = glm::vec3(60.0f, 0.0f, 60.0f);
    ground.AddComponent<NavGround>();
    // The centres sit at y = 1 because the blocks are 2 m high, which puts their undersides on the
    // ground at 0.
    const glm::vec3 blocks[] = {{-15.0f, 1.0f, 0.0f}, {15.0f, 1.0f, 0.0f}, {0.0f, 1.0f, -15.0f}, {0.0f, 1.0f, 15.0f}};
    for (const glm::vec3& at : blocks) {
        GameObject& block = scene->CreateGameObject("Block");
        block.GetTransform().SetPosition(at);
        auto& mesh = block.AddComponent<MeshRenderer>();
        mesh.Primitive = MeshPrimitive::Box;
        mesh.Size = glm::vec3(4.0f, 2.0f, 12.0f);
        // The block takes part in the build, but its surface is marked as not walkable.
        block.AddComponent<NavGround>().Walkable = false;
    }
    const glm::vec3 towers[] = {{-20.0f, 1.0f, -20.0f}, {20.0f, 1.0f, -20.0f}, {-20.0f, 1.0f, 20.0f},
                                {20.0f, 1.0f, 20.0f},   {0.0f, 1.0f, 0.0f},    {8.0f, 1.0f, -6.0f}};
    for (const glm::vec3& at : towers) {
        GameObject& tower = scene->CreateGameObject("Tower");
        tower.GetTransform().SetPosition(at);
        auto& obstacle = tower.AddComponent<NavMeshObstacle>();
        obstacle.Size = glm::vec3(3.0f, 2.0f, 3.0f);
    }
    return scene;
}

// Level is declared before Nav, so Nav is destroyed first, while the scene it watches still
// exists. The update in the constructor gives the obstacles a frame to take effect before anything
// is measured.
struct Arena {
    std::unique_ptr<Scene> Level = MakeArena();
    NavSystem Nav;
    Arena() {
        Nav.BuildFromScene(*Level);
        Nav.WatchScene(*Level);
        Nav.Update(1.0f / 60.0f);
    }
};

void BM_BuildArenaNavMesh(benchmark::State& state) {
    const std::unique_ptr<Scene> level = MakeArena();
    NavGeometry geometry;
    // The geometry is collected once outside the loop, so only the mesh build is timed, not the
    // scan of the scene.
    CollectSceneGeometry(*level, 45.0f, geometry);
    for (auto _ : state) {
        std::string error;
        std::unique_ptr<NavWorld> world = NavWorld::Build(geometry, NavBuildSettings{}, error);
        benchmark::DoNotOptimize(world.get());
    }
}
BENCHMARK(BM_BuildArenaNavMesh)->Unit(benchmark::kMillisecond);

// Scene scan, build and the towers' first carve: what a level load costs.
void BM_LoadArenaWithTowers(benchmark::State& state) {
    const std::unique_ptr<Scene> level = MakeArena();
    for (auto _ : state) {
        // A new system for each iteration, so no mesh is carried over. The scene outlives them all
        // because it is created before the loop.
        NavSystem nav;
        nav.WatchScene(*level);
        nav.BuildFromScene(*level);
        benchmark::DoNotOptimize(nav.World());
    }
}
BENCHMARK(BM_LoadArenaWithTowers)->Unit(benchmark::kMillisecond);

void BM_RandomPoints1000(benchmark::State& state) {
    Arena arena;
    // A fixed seed asks for the same sequence of points in every run, which keeps the timings
    // comparable.
    Random random(5);
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            benchmark::DoNotOptimize(arena.Nav.RandomPoint(random));
        }
    }
}
BENCHMARK(BM_RandomPoints1000)->Unit(benchmark::kMicrosecond);

void BM_SamplePosition1000(benchmark::State& state) {
    Arena arena;
    Random random(6);
    std::vector<glm::vec3> probes;
    for (int i = 0; i < 1000; ++i) {
        // The ground ends at 30 m, so some probes lie up to 2 m beyond its edge and up to 1 m
        // above or below it. They are drawn before the loop to keep the random numbers out of the
        // timing.
        probes.emplace_back(random.Range(-32.0f, 32.0f), random.Range(-1.0f, 1.0f), random.Range(-32.0f, 32.0f));
    }
    for (auto _ : state) {
        int hits = 0;
        for (const glm::vec3& p : probes) {
            NavMeshHit hit;
            hits += arena.Nav.SamplePosition(p, hit, 1.0f) ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_SamplePosition1000)->Unit(benchmark::kMicrosecond);

void BM_PathAcrossArena(benchmark::State& state) {
    Arena arena;
    NavMeshPath path;
    for (auto _ : state) {
        // The straight line between these corners runs through the towers at (-20, -20), (0, 0)
        // and (20, 20), so the path has to bend around them.
        arena.Nav.CalculatePath({-27.0f, 0.0f, -27.0f}, {27.0f, 0.0f, 27.0f}, path);
        benchmark::DoNotOptimize(path.Corners.data());
    }
    state.counters["corners"] = static_cast<double>(path.Corners.size());
}
BENCHMARK(BM_PathAcrossArena)->Unit(benchmark::kMicrosecond);

void BM_TowerCarve(benchmark::State& state) {
    Arena arena;
    NavWorld& world = *arena.Nav.World();
    NavObstacleDesc tower;
    // An open spot: the box covers x from -9.5 to -6.5 and z from 6.5 to 9.5, clear of the blocks
    // and the other towers. It has the same size as the towers of the scene.
    tower.Center = glm::vec3(-8.0f, 1.0f, 8.0f);
    tower.HalfExtents = glm::vec3(1.5f, 1.0f, 1.5f);
    for (auto _ : state) {
        // Each change is followed by its own update, so the adding and the removing are both paid
        // for. Taking the tower out again gives the next iteration the same mesh to start from;
        // otherwise obstacles would pile up.
        const NavObstacleId id = world.AddObstacle(tower);
        world.Update();
        world.RemoveObstacle(id);
        world.Update();
    }
}
BENCHMARK(BM_TowerCarve)->Unit(benchmark::kMicrosecond);

}  // namespace
