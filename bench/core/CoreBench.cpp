/*
 * Times small core operations: a state machine's whole life and its single update, one frame of
 * the time manager, and a SortRandom call on 64 integers. The machine benchmarks use states that
 * only count their updates on a shared actor, so the figures show the machine's own cost. The time
 * manager benchmark works through global state and resets it before it returns.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/KivFSM.h"
#include "core/TimeManager.h"
#include "entity/MathUtility.h"
#include "entity/SingletonRegistry.h"
#include "entry/GameEntry.h"
#include "entry/IGameFlow.h"

namespace {

enum class Step { A, B, C };

struct Actor {
    int Ticks = 0;
};

using ActorFsm = KivSpace::Fsm::KivFSM<Actor, Step>;

class CountingState : public KivSpace::Fsm::KivFSMState<Actor, Step> {
public:
    void OnUpdate(Actor* owner, ActorFsm*, float) override { ++owner->Ticks; }
};

// Machines are rebuilt on every show of an actor: build, launch, run a few frames, shut down.
void BM_FsmShowCycle(benchmark::State& state) {
    Actor actor;
    for (auto _ : state) {
        // The machine is built and destroyed inside the loop, so both are timed. The actor it
        // points to is outside and outlives it.
        ActorFsm fsm(&actor);
        fsm.AddState(Step::A, std::make_unique<CountingState>());
        fsm.AddState(Step::B, std::make_unique<CountingState>());
        fsm.AddState(Step::C, std::make_unique<CountingState>());
        fsm.ChangeState(Step::A);
        fsm.Update(0.016f);
        fsm.ChangeState(Step::B);
        fsm.Update(0.016f);
        fsm.Shutdown();
    }
    benchmark::DoNotOptimize(actor.Ticks);
}
BENCHMARK(BM_FsmShowCycle);

// One frame of a running machine: what every actor pays each frame.
void BM_FsmUpdate(benchmark::State& state) {
    Actor actor;
    ActorFsm fsm(&actor);
    fsm.AddState(Step::A, std::make_unique<CountingState>());
    fsm.ChangeState(Step::A);
    for (auto _ : state) {
        fsm.Update(0.016f);
    }
    benchmark::DoNotOptimize(actor.Ticks);
}
BENCHMARK(BM_FsmUpdate);

class RunningGame : public arena::IGameFlow {
public:
    arena::GameState GetState() const override { return arena::GameState::Start; }
    void FinishGame(arena::GameFinish) override {}
};

void BM_TimeManagerFrame(benchmark::State& state) {
    RunningGame game;
    arena::GameEntry::GameFlow = &game;
    arena::TimeManager& timer = arena::TimeManager::Instance();
    // 1 << 30 is 1,073,741,824, while an iteration passes only 1/60, so the run stays far from the
    // end of the game time.
    timer.InitGameTotalTime(1 << 30);
    for (auto _ : state) {
        timer.Update(1.0f / 60.0f);
    }
    benchmark::DoNotOptimize(timer.GetCurGameTime());
    // The global flow pointer refers to a local of this function, so it must not survive the
    // return.
    arena::SingletonRegistry::ResetAll();
    arena::GameEntry::Reset();
}
BENCHMARK(BM_TimeManagerFrame);

void BM_SortRandom64(benchmark::State& state) {
    std::vector<int> items(64);
    for (auto _ : state) {
        arena::MathUtility::SortRandom(items);
        benchmark::DoNotOptimize(items.data());
    }
}
BENCHMARK(BM_SortRandom64);

}  // namespace
