#include <benchmark/benchmark.h>

#include "actors/foods/FoodsLogic.h"
#include "actors/foods/FoodsManager.h"
#include "entity/MathUtility.h"
#include "entity/SingletonRegistry.h"
#include "entry/GameEntry.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace arena {
namespace {

// A full free list (the most a queue release can leave) scattered over a 40 m arena.
void FillFreeList(int count) {
    SingletonRegistry::ResetAll();
    GameEntry::Reset();
    platform::Random::Shared().Seed(7);
    for (int i = 0; i < count; ++i) {
        const glm::vec3 p(MathUtility::Random(-20.0f, 20.0f), 0.0f, MathUtility::Random(-20.0f, 20.0f));
        FoodsManager::Instance().AddFoodLogic(FoodsLogic::Create(p, CampType::Public, 0));
    }
}

// What every computer player asks when it looks for food.
void BM_GetNearFoods(benchmark::State& state) {
    platform::LogCapture quiet;
    FillFreeList(static_cast<int>(state.range(0)));
    const FoodsManager& foods = FoodsManager::Instance();
    glm::vec3 probe(0.0f);
    for (auto _ : state) {
        bool found = false;
        probe.x = probe.x > 19.0f ? -19.0f : probe.x + 0.37f;
        benchmark::DoNotOptimize(foods.GetNearFoods(found, probe, 8.0f));
        benchmark::DoNotOptimize(found);
    }
    SingletonRegistry::ResetAll();
}
BENCHMARK(BM_GetNearFoods)->Arg(20)->Arg(104);

// A collected food leaving the list and a landed one joining it.
void BM_RemoveAddFood(benchmark::State& state) {
    platform::LogCapture quiet;
    FillFreeList(104);
    FoodsManager& foods = FoodsManager::Instance();
    for (auto _ : state) {
        FoodsLogic* logic = foods.FoodsLogics[static_cast<std::size_t>(MathUtility::Random(0, 104))];
        foods.RemoveFoodLogic(logic);
        foods.AddFoodLogic(logic);
    }
    SingletonRegistry::ResetAll();
}
BENCHMARK(BM_RemoveAddFood);

}  // namespace
}  // namespace arena
