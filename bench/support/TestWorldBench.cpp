#include <benchmark/benchmark.h>

#include "support/TestWorld.h"

namespace {

// What every scenario test pays before its first frame: the game's composition built on a fresh data folder and
// started up, then torn down again.
void TestWorldStartAndReset(benchmark::State& state) {
    arena::testing::TestWorld world;
    for (auto _ : state) {
        if (!world.Start()) {
            state.SkipWithError("start-up failed");
            break;
        }
        world.Reset();
    }
}

// Start-up and a level match played up to its Start state (players in), as most scenario tests begin.
void TestWorldStartLevel(benchmark::State& state) {
    arena::testing::TestWorld world;
    for (auto _ : state) {
        if (!world.StartLevel(static_cast<int>(state.range(0)))) {
            state.SkipWithError("the level did not start");
            break;
        }
        world.Reset();
    }
}

BENCHMARK(TestWorldStartAndReset)->Unit(benchmark::kMillisecond);
BENCHMARK(TestWorldStartLevel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
