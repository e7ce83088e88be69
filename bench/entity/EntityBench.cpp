#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/assets/AssetLoader.h"
#include "platform/base/Log.h"
#include "platform/entity/EntityManager.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/Scene.h"

using namespace platform;

namespace {

const std::filesystem::path kFixtures = std::filesystem::path(ARENA_SOURCE_DIR) / "tests/platform/assets/fixtures";

class Spinner : public Component {
public:
    bool ReadFields(ComponentFields& fields) override { return fields.Raw("speed"), true; }
};
class BenchLogic : public EntityLogic {
public:
    int Ticks = 0;
    void OnUpdate(float, float) override { ++Ticks; }
};

void Configure(AssetLoader& loader) {
    loader.Components().Register<Spinner>("Spinner");
    loader.SetLayerNames({{"Default", 0}, {"Ground", 8}, {"Build", 9}});
}

// Show 1000 entities of one prefab, run a frame so they complete, update them once, hide them all.
// Everything after the first round comes from the pool.
void BM_ShowHide1000Pooled(benchmark::State& state) {
    Log::SetMinLevel(LogLevel::Error);
    AssetLoader loader{AssetRoot(kFixtures)};
    Configure(loader);
    EntityManager manager;
    manager.UseAssetLoader(loader);
    manager.LogicRegistry().Register<BenchLogic>("BenchLogic");
    manager.AddEntityGroup("Foods", 1000);
    int nextId = -1;
    for (auto _ : state) {
        const int first = nextId;
        for (int i = 0; i < 1000; ++i) {
            manager.ShowEntity(nextId--, "BenchLogic", "Crossbow", "Foods");
        }
        manager.Update(1.0f / 60.0f, 1.0f / 60.0f);
        manager.UpdateLogics(1.0f / 60.0f, 1.0f / 60.0f);
        for (int id = first; id > nextId; --id) {
            manager.HideEntity(id);
        }
    }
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
    loader.LoadPrefab("Tower");
    for (auto _ : state) {
        GameObject* object = loader.Instantiate("Tower", scene);
        GameObject::DestroyImmediate(object);
    }
}
BENCHMARK(BM_InstantiateCachedPrefab)->Unit(benchmark::kMicrosecond);

void BM_LoadUILayoutUncached(benchmark::State& state) {
    AssetLoader loader{AssetRoot(kFixtures)};
    loader.UIComponents().Register("Image", []() -> std::unique_ptr<Component> {
        struct Image : Component {
            bool ReadFields(ComponentFields& fields) override { return fields.Raw("color"), true; }
        };
        return std::make_unique<Image>();
    });
    loader.UIComponents().Register<Component>("Button");
    for (auto _ : state) {
        loader.ClearCache();
        benchmark::DoNotOptimize(loader.LoadUILayout("HomeForm"));
    }
}
BENCHMARK(BM_LoadUILayoutUncached)->Unit(benchmark::kMicrosecond);

}  // namespace
