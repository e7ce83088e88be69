#include <benchmark/benchmark.h>

#include <iterator>
#include <memory>
#include <string>

#include "app/components/GameComponents.h"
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
    // The level scenes hold the game's own components; without them no level loads and the loop never ends.
    arena::RegisterGameComponents(assets);
    platform::AssetSceneSource source(assets);
    platform::SceneManager scenes;
    scenes.SetSceneSource(&source);
    platform::NavSystem nav;
    nav.Attach(scenes);
    arena::GameEntry::Scene = &scenes;
    arena::LevelSceneManager& levels = arena::LevelSceneManager::Instance();
    bool loaded = false;
    levels.OnLevelSceneLoad.Add([&](const std::string&, const std::any&) { loaded = true; });
    for (auto _ : state) {
        loaded = false;
        levels.Load(level);
        while (!loaded) {
            scenes.Update(1.0f / 60.0f, 1.0f / 60.0f);
        }
        state.PauseTiming();
        if (!nav.HasNavMesh()) {
            state.SkipWithError("no navigation mesh was built");
            break;
        }
        levels.Unload(level);
        scenes.Update(1.0f / 60.0f, 1.0f / 60.0f);
        state.ResumeTiming();
    }
    nav.Detach();
    arena::SingletonRegistry::ResetAll();
    arena::GameEntry::Reset();
}

BENCHMARK_CAPTURE(LevelSceneLoadWithNavMesh, Guide, std::string("Level_Guide"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LevelSceneLoadWithNavMesh, Arena6A, std::string("Level_Arena6A"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LevelSceneLoadWithNavMesh, Champ1, std::string("Level_Champ1"))->Unit(benchmark::kMillisecond);

// A level scene loaded through the scene manager with its navigation mesh built, as a match loads it: the first
// load of each ground (a fresh navigation system) and the later ones (one system that has built every level scene
// before, as a session that walks the level table). The unload between loads is not timed.
const char* const LevelScenes[] = {"Level_Arena2A", "Level_Arena2B", "Level_Arena3A", "Level_Arena3B",
                                   "Level_Arena4A", "Level_Arena4B", "Level_Arena5A", "Level_Arena6A",
                                   "Level_Champ1",  "Level_Champ2",  "Level_Champ3",  "Level_Guide"};

struct LevelLoader {
    platform::LogCapture Quiet;
    platform::AssetLoader Assets{platform::AssetRoot(std::string(ARENA_SOURCE_DIR) + "/assets")};
    std::unique_ptr<platform::AssetSceneSource> Source;
    platform::SceneManager Scenes;

    LevelLoader() {
        platform::AssetParser::LayerTable layers;
        for (const auto& named : platform::PhysicsLayers::Named()) {
            layers.emplace(std::string(named.Name), named.Layer);
        }
        Assets.SetLayerNames(std::move(layers));
        arena::RegisterGameComponents(Assets);
        Source = std::make_unique<platform::AssetSceneSource>(Assets);
        Scenes.SetSceneSource(Source.get());
    }
    bool Load(const std::string& name) {
        Scenes.LoadScene(name);
        for (int i = 0; i < 100 && !Scenes.SceneIsLoaded(name); ++i) {
            Scenes.Update(1.0f / 60.0f, 1.0f / 60.0f);
        }
        return Scenes.SceneIsLoaded(name);
    }
    void Unload(const std::string& name) {
        Scenes.UnloadScene(name);
        Scenes.Update(1.0f / 60.0f, 1.0f / 60.0f);
    }
};

void LevelSceneFirstLoad(benchmark::State& state) {
    LevelLoader loader;
    std::size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string name = LevelScenes[next++ % std::size(LevelScenes)];
        auto nav = std::make_unique<platform::NavSystem>();
        nav->Attach(loader.Scenes);
        state.ResumeTiming();
        if (!loader.Load(name) || !nav->HasNavMesh()) {
            state.SkipWithError("the level did not load with a navigation mesh");
            break;
        }
        state.PauseTiming();
        loader.Unload(name);
        nav.reset();
        state.ResumeTiming();
    }
}

void LevelSceneLaterLoad(benchmark::State& state) {
    LevelLoader loader;
    platform::NavSystem nav;
    nav.Attach(loader.Scenes);
    for (const char* name : LevelScenes) {
        loader.Load(name);
        loader.Unload(name);
    }
    std::size_t next = 0;
    for (auto _ : state) {
        const std::string name = LevelScenes[next++ % std::size(LevelScenes)];
        if (!loader.Load(name) || !nav.HasNavMesh()) {
            state.SkipWithError("the level did not load with a navigation mesh");
            break;
        }
        state.PauseTiming();
        loader.Unload(name);
        state.ResumeTiming();
    }
}

BENCHMARK(LevelSceneFirstLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(LevelSceneLaterLoad)->Unit(benchmark::kMillisecond);

}  // namespace
