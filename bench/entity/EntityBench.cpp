/*
 * Times the way from asset files to live objects: parsing prefabs and layouts, instantiating from
 * the cache, loading scenes, and showing and hiding entities in bulk. The loader has to know its
 * component types and layer names before the first load, so each benchmark sets these up ahead of
 * its loop. Clearing the cache inside a loop makes it measure the parse; loading once before the
 * loop makes it measure instantiation alone. Most of the benchmarks that raise the log level put
 * it back to Debug at the end, because the level is shared by the whole process.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/assets/AssetLoader.h"
#include "platform/assets/AssetSceneSource.h"
#include "platform/base/Log.h"
#include "platform/entity/EntityManager.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

using namespace platform;

namespace {

const std::filesystem::path kFixtures = std::filesystem::path(ARENA_SOURCE_DIR) / "tests/platform/assets/fixtures";

class Spinner : public Component {
public:
    // The comma operator reads the raw field, drops its value and returns true, so the component
    // accepts whatever the field holds.
    bool ReadFields(ComponentFields& fields) override { return fields.Raw("speed"), true; }
};
// Does next to nothing in its update, so the show and hide timing reflects the entity manager and
// not game logic.
class BenchLogic : public EntityLogic {
public:
    int Ticks = 0;
    void OnUpdate(float, float) override { ++Ticks; }
};

void Configure(AssetLoader& loader) {
    loader.Components().Register<Spinner>("Spinner");
    loader.SetLayerNames({{"Default", 0}, {"Ground", 8}, {"Build", 9}});
}

// Show 1000 entities of one prefab, run the frame that completes them (each fires its success event), then hide
// them all. Everything after the first round comes from the pool.
void BM_ShowHide1000Pooled(benchmark::State& state) {
    // Keeps messages below Error out of the run, so that the output of 1000 shows per round does
    // not weigh on the timing.
    Log::SetMinLevel(LogLevel::Error);
    AssetLoader loader{AssetRoot(kFixtures)};
    Configure(loader);
    EntityManager manager;
    manager.UseAssetLoader(loader);
    manager.LogicRegistry().Register<BenchLogic>("BenchLogic");
    manager.AddEntityGroup("Foods", 1000);
    int successes = 0;
    manager.ShowEntitySuccess.Add([&](const ShowEntitySuccessArgs&) { ++successes; });
    std::vector<int> ids(1000);
    for (auto _ : state) {
        successes = 0;
        for (int& id : ids) {
            // A fresh id is drawn for each show and written back into the list through the
            // reference, so the second loop hides exactly the entities shown in this round.
            id = manager.GenerateSerialId();
            manager.ShowEntity(id, "BenchLogic", "Crossbow", "Foods");
        }
        manager.Update(1.0f / 60.0f, 1.0f / 60.0f);
        if (successes != 1000) {
            state.SkipWithError("not every show succeeded in one frame");
            // Leaves the loop without returning, so the log level is still restored below.
            break;
        }
        for (int id : ids) {
            manager.HideEntity(id);
        }
    }
    // Counts 1000 entities per iteration, which lets the report give a rate per entity as well as
    // the time of a round.
    state.SetItemsProcessed(state.iterations() * 1000);
    Log::SetMinLevel(LogLevel::Debug);
}
BENCHMARK(BM_ShowHide1000Pooled)->Unit(benchmark::kMillisecond);

void BM_LoadPrefabUncached(benchmark::State& state) {
    AssetLoader loader{AssetRoot(kFixtures)};
    Configure(loader);
    for (auto _ : state) {
        loader.ClearCache();
        benchmark::DoNotOptimize(loader.LoadPrefab("Tower"));
    }
}
BENCHMARK(BM_LoadPrefabUncached)->Unit(benchmark::kMicrosecond);

void BM_InstantiateCachedPrefab(benchmark::State& state) {
    AssetLoader loader{AssetRoot(kFixtures)};
    Configure(loader);
    Scene scene("bench");
    // Fills the cache before the clock starts, so the loop pays for instantiation and not for
    // reading the file.
    loader.LoadPrefab("Tower");
    for (auto _ : state) {
        GameObject* object = loader.Instantiate("Tower", scene);
        // Destroying the object at once keeps the scene the same size in every iteration; the cost
        // of this is part of the timing.
        GameObject::DestroyImmediate(object);
    }
}
BENCHMARK(BM_InstantiateCachedPrefab)->Unit(benchmark::kMicrosecond);

void BM_LoadUILayoutUncached(benchmark::State& state) {
    AssetLoader loader{AssetRoot(kFixtures)};
    // The local struct reads one raw field and drops it. It is registered through a factory
    // function because the type exists only inside this lambda.
    loader.Components().Register("Image", []() -> std::unique_ptr<Component> {
        struct Image : Component {
            bool ReadFields(ComponentFields& fields) override { return fields.Raw("color"), true; }
        };
        return std::make_unique<Image>();
    });
    loader.Components().Register<Component>("Button");
    for (auto _ : state) {
        loader.ClearCache();
        benchmark::DoNotOptimize(loader.LoadUILayout("HomeForm"));
    }
}
BENCHMARK(BM_LoadUILayoutUncached)->Unit(benchmark::kMicrosecond);

// A level scene through the scene manager: request, the frames of the load (file read and parsed afresh),
// the build, and the unload.
void RunSceneLoad(benchmark::State& state, AssetLoader& loader, const std::string& sceneName) {
    // Declared before the manager, so it is destroyed after the manager that holds a pointer to
    // it.
    AssetSceneSource source(loader);
    SceneManager manager;
    manager.SetSceneSource(&source);
    // Home stays loaded throughout, so the manager still has a scene after the level is unloaded.
    manager.AddLoadedScene(std::make_unique<Scene>("Home"));
    bool loaded = false;
    manager.LoadSceneSuccess.Add([&](const LoadSceneSuccessArgs&) { loaded = true; });
    for (auto _ : state) {
        loader.ClearCache();
        loaded = false;
        manager.LoadScene(sceneName);
        // Runs exactly as many frames as the manager says a load takes. The success callback must
        // have set the flag by then, otherwise the run stops with an error.
        for (int i = 0; i < manager.LoadFrames(); ++i) {
            manager.Update(1.0f / 60.0f, 1.0f / 60.0f);
        }
        if (!loaded) {
            state.SkipWithError(("scene '" + sceneName + "' did not load").c_str());
            break;
        }
        manager.UnloadScene(sceneName);
        // Gives the manager a frame after the unload before the next round asks for the same scene
        // name. Both calls are inside the timing.
        manager.Update(1.0f / 60.0f, 1.0f / 60.0f);
    }
}

void BM_LoadSceneFixture(benchmark::State& state) {
    Log::SetMinLevel(LogLevel::Fatal);
    AssetLoader loader{AssetRoot(kFixtures)};
    Configure(loader);
    RunSceneLoad(state, loader, "Arena");
    Log::SetMinLevel(LogLevel::Debug);
}
BENCHMARK(BM_LoadSceneFixture)->Unit(benchmark::kMicrosecond);

// The shipped content, where it exists: the largest arena and the shared player body.
void ConfigureShipped(AssetLoader& loader) {
    // Builds the name table from the engine's own list of named layers, so the loader and the
    // physics code use the same numbers.
    AssetParser::LayerTable layers;
    for (const auto& named : PhysicsLayers::Named()) {
        layers.emplace(std::string(named.Name), named.Layer);
    }
    loader.SetLayerNames(std::move(layers));
}

void BM_LoadSceneShippedLevel(benchmark::State& state) {
    Log::SetMinLevel(LogLevel::Fatal);
    AssetLoader loader;
    ConfigureShipped(loader);
    RunSceneLoad(state, loader, "Level_Arena6A");
    Log::SetMinLevel(LogLevel::Debug);
}
BENCHMARK(BM_LoadSceneShippedLevel)->Unit(benchmark::kMicrosecond);

void BM_InstantiateShippedPrefab(benchmark::State& state) {
    Log::SetMinLevel(LogLevel::Fatal);
    AssetLoader loader;
    ConfigureShipped(loader);
    Scene scene("bench");
    if (!loader.LoadPrefab("Player")) {
        // An error reported before the loop makes it run zero iterations, so control still passes
        // through to the line that restores the log level.
        state.SkipWithError("no shipped prefab 'Player'");
    }
    for (auto _ : state) {
        GameObject* object = loader.Instantiate("Player", scene);
        if (object == nullptr) {
            state.SkipWithError("prefab 'Player' did not instantiate");
            break;
        }
        GameObject::DestroyImmediate(object);
    }
    Log::SetMinLevel(LogLevel::Debug);
}
BENCHMARK(BM_InstantiateShippedPrefab)->Unit(benchmark::kMicrosecond);

}  // namespace
