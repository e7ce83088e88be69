#include <benchmark/benchmark.h>

#include "entry/GameEntry.h"
#include "platform/ui/UIManager.h"
#include "support/TestWorld.h"
#include "ui/frontend/UIExtension.h"
#include "ui/shop/ShopForm.h"

namespace {

using arena::testing::TestWorld;

arena::ShopForm* OpenShop(TestWorld& world) {
    return dynamic_cast<arena::ShopForm*>(arena::UIExtension::GetUIForm(world.Game().UI(), arena::UIFormId::ShopForm));
}

bool StartAtHome(TestWorld& world) {
    arena::testing::WorldSetup setup;
    setup.User = TestWorld::UserAtLevel(10);
    setup.User->CastleLevel = 1;
    return world.Start(setup) && world.WaitForState(arena::GameState::Loaded) &&
           world.RunUntil([&] { return world.FindUI("HomeForm") != nullptr; }, "the home opens");
}

// Frames from the request until the shop is open with its model and stand; -1 when it does not open.
int OpenAndWait(TestWorld& world) {
    arena::UIExtension::OpenUIForm(world.Game().UI(), arena::UIFormId::ShopForm);
    int waited = 0;
    for (arena::ShopForm* shop = nullptr;
         (shop = OpenShop(world)) == nullptr || shop->Model() == nullptr || shop->Background() == nullptr;) {
        world.Frame();
        if (++waited > 600) {
            return -1;
        }
    }
    return waited;
}

// The first opening of a run: the form's layout and its page objects are built as well.
void ShopFirstOpen(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TestWorld world;
        if (!StartAtHome(world)) {
            state.SkipWithError("the home did not open");
            return;
        }
        state.ResumeTiming();
        const int waited = OpenAndWait(world);
        if (waited < 0) {
            state.SkipWithError("the shop did not open");
            return;
        }
        frames += waited;
        state.PauseTiming();
        world.Reset();
        state.ResumeTiming();
    }
    state.counters["frames_to_open"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(ShopFirstOpen)->Iterations(10)->Unit(benchmark::kMillisecond);

// Every later opening: from the home's request to the first frame with the shop open, its pages built and the model and
// its brick stand shown: the pages of all three tabs built from the tables and the record, the layouts, the 18 bricks.
// Closing and the frames after it are not timed.
void ShopOpen(benchmark::State& state) {
    TestWorld world;
    if (!StartAtHome(world)) {
        state.SkipWithError("the home did not open");
        return;
    }
    int frames = 0;
    for (auto _ : state) {
        const int waited = OpenAndWait(world);
        if (waited < 0) {
            state.SkipWithError("the shop did not open");
            return;
        }
        frames += waited;
        state.PauseTiming();
        OpenShop(world)->Close(true);
        world.Run(0.2);
        if (OpenShop(world) != nullptr) {
            state.SkipWithError("the shop did not close");
            return;
        }
        state.ResumeTiming();
    }
    state.counters["frames_to_open"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(ShopOpen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
