/*
 * Times two operations of the build manager on a fixed population of 36 sites: a query around one
 * point and an update after the sites' counts have been redrawn. Each benchmark builds an Arena,
 * which hands its sites to the manager singleton and puts its own flow object into the global
 * GameEntry. Because both are shared by the whole process, two Arenas must not be alive at once.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "actors/builds/DinoBuildComponent.h"
#include "actors/builds/DinoBuildManager.h"
#include "entity/SingletonRegistry.h"
#include "entry/GameEntry.h"
#include "entry/IGameFlow.h"
#include "platform/base/Random.h"
#include "platform/scene/GameObject.h"

namespace arena {
namespace {

// A busy arena: 36 sites of six camps with random food, as the crossbows and soldiers query it.
class RunningFlow : public IGameFlow {
public:
    GameState GetState() const override { return GameState::Start; }
    void FinishGame(GameFinish) override {}
};

struct Arena {
    RunningFlow flow;
    platform::GameObject root{"TowerBuildNodes"};
    std::vector<DinoBuildComponent*> sites;

    Arena() {
        SingletonRegistry::ResetAll();
        GameEntry::GameFlow = &flow;
        platform::Random::Shared().Seed(99);
        for (int i = 0; i < 36; ++i) {
            platform::GameObject& object = root.CreateChild("Site");
            // The sites form a 6 by 6 grid, 12 units apart: i = 8 is column 2, row 1, so it stands
            // at (24, 0, 12).
            object.GetTransform().SetPosition(
                {static_cast<float>(i % 6) * 12.0f, 0.0f, static_cast<float>(i / 6) * 12.0f});
            auto& site = object.AddComponent<DinoBuildComponent>();
            site._campType = CampFromTableNumber(1 + i % 6);
            site.CurbuildTotalCount = platform::Random::Shared().Range(0, 60);
            site.CurLevel = site.CurbuildTotalCount / 10;
            sites.push_back(&site);
        }
        DinoBuildManager::Instance().SaveDinoComponent(sites);
    }
    // The body runs before the members are destroyed, so the globals are cleared while the flow
    // and the sites still exist.
    ~Arena() {
        SingletonRegistry::ResetAll();
        GameEntry::GameFlow = nullptr;
    }
};

void BM_GetRangetTower(benchmark::State& state) {
    Arena arena;
    DinoBuildManager& manager = DinoBuildManager::Instance();
    for (auto _ : state) {
        // The point (30, 0, 30) is the middle of the grid, which spans 0 to 60 on both axes.
        benchmark::DoNotOptimize(manager.GetRangetTower({30.0f, 0.0f, 30.0f}, 30.0f, CampType::Camp1));
    }
}
BENCHMARK(BM_GetRangetTower);

void BM_Resort(benchmark::State& state) {
    Arena arena;
    DinoBuildManager& manager = DinoBuildManager::Instance();
    for (auto _ : state) {
        state.PauseTiming();
        for (DinoBuildComponent* site : arena.sites) {
            site->CurbuildTotalCount = platform::Random::Shared().Range(0, 60);
        }
        state.ResumeTiming();
        manager.Update(manager.rankRefreshInterval);
    }
}
BENCHMARK(BM_Resort);

}  // namespace
}  // namespace arena
