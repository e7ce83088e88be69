/*
 * Times the load of a level from the request until the loaded callback. The asset loader feeds a
 * scene source, the source feeds the scene manager, and the navigation system is attached to that
 * manager. The level manager is a singleton and is given the same scene manager through the global
 * entry. A load request only starts the work; the benchmark then drives frames itself until the
 * callback sets a flag.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "core/level/LevelSceneManager.h"
#include "entity/SingletonRegistry.h"
#include "entry/GameEntry.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/AssetSceneSource.h"
#include "platform/base/Log.h"
#include "platform/nav/NavSystem.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/scene/SceneManager.h"

namespace {

// From the level-scene manager's load request to its loaded callback, with the navigation mesh built from the
// level's ground on the way (as in a match). The unload between runs is not timed.
void LevelSceneLoadWithNavMesh(benchmark::State& state, const std::string& level) {
    platform::LogCapture quiet;
    arena::SingletonRegistry::ResetAll();
    platform::AssetLoader assets{platform::AssetRoot(std::string(ARENA_SOURCE_DIR) + "/assets")};
    platform::AssetParser::LayerTable layers;
    for (const auto& named : platform::PhysicsLayers::Named()) {
        layers.emplace(std::string(named.Name), named.Layer);
    }
    assets.SetLayerNames(std::move(layers));
    platform::AssetSceneSource source(assets);
    platform::SceneManager scenes;
    scenes.SetSceneSource(&source);
    platform::NavSystem nav;
    // Attached before the first request, so the navigation system is already listening when the
    // level arrives.
    nav.Attach(scenes);
    arena::GameEntry::Scene = &scenes;
    arena::LevelSceneManager& levels = arena::LevelSceneManager::Instance();
    bool loaded = false;
    // The callback holds a reference to the local flag, so the singletons are reset at the end,
    // while that flag still exists.
    levels.OnLevelSceneLoad.Add([&](const std::string&, const std::any&) { loaded = true; });
    for (auto _ : state) {
        loaded = false;
        levels.Load(level);
        while (!loaded) {
            scenes.Update(1.0f / 60.0f, 1.0f / 60.0f);
        }
        // The mesh check, the unload and the frame after it are off the clock. That frame comes
        // before the next request for the same level.
        state.PauseTiming();
        if (!nav.HasNavMesh()) {
            state.SkipWithError("no navigation mesh was built");
            break;
        }
        levels.Unload(level);
        scenes.Update(1.0f / 60.0f, 1.0f / 60.0f);
        state.ResumeTiming();
    }
    // Detaches while the scene manager is still alive.
    nav.Detach();
    arena::SingletonRegistry::ResetAll();
    arena::GameEntry::Reset();
}

BENCHMARK_CAPTURE(LevelSceneLoadWithNavMesh, Guide, std::string("Level_Guide"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LevelSceneLoadWithNavMesh, Arena6A, std::string("Level_Arena6A"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LevelSceneLoadWithNavMesh, Champ1, std::string("Level_Champ1"))->Unit(benchmark::kMillisecond);

}  // namespace
