#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/TimeManager.h"
#include "core/game/Game.h"
#include "core/game/LevelGame.h"
#include "entry/GameEntry.h"
#include "platform/app/BaseComponent.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/ScrollRect.h"
#include "support/TestWorld.h"
#include "ui/frontend/RankForm.h"
#include "ui/frontend/UIExtension.h"
#include "user/UserComponent.h"

namespace {

using arena::testing::TestWorld;

// A won level 2 with the rank form open over it and its climb over, as the player sees it before leaving.
arena::RankForm* OpenRankFormAfterWin(TestWorld& world) {
    if (!world.StartLevel(1)) {
        return nullptr;
    }
    arena::GameEntry::User->SetRankIndex(5000);
    arena::Game::Instance().FinishGame(arena::GameFinish::Success);
    world.Run(3.0);
    auto* mode = dynamic_cast<arena::LevelGame*>(arena::Game::Instance().CurrentGame.get());
    if (mode == nullptr) {
        return nullptr;
    }
    mode->OpenRankForm();
    arena::RankForm* form = nullptr;
    world.RunUntil(
        [&] {
            form = dynamic_cast<arena::RankForm*>(
                arena::UIExtension::GetUIForm(world.Game().UI(), arena::UIFormId::RankForm));
            return form != nullptr && form->OnCompelete();
        },
        "the rank form's climb ends", 10.0);
    return form;
}

// One frame of the whole game while the rank list is dragged through, 40 reference pixels a frame (rows come and
// go every other frame), from the end to the top and back. Arg 0: the whole AI-name table as the game builds it;
// another value: a list of that many rows, to see how the list scales.
void RankFormScrollFrame(benchmark::State& state) {
    TestWorld world;
    arena::RankForm* form = OpenRankFormAfterWin(world);
    if (form == nullptr || form->Scroller == nullptr) {
        state.SkipWithError("the rank form did not open");
        return;
    }
    if (state.range(0) > 0) {
        std::vector<arena::RankCellData> rows;
        for (int i = 0; i < state.range(0); ++i) {
            rows.push_back(arena::RankCellData{i + 1, "Rival " + std::to_string(i), 1e7f - 3000.0f * i, {}});
        }
        form->rankCellDatas = std::move(rows);
        form->Scroller->SetItemCount(form->GetNumberOfCells());
        form->Scroller->ReloadData();
    }
    platform::RecyclingList& list = *form->Scroller;
    const float range = list.GetScrollRect()->MaxScrollOffset().y;
    float position = range;
    float step = -40.0f;
    for (auto _ : state) {
        position += step;
        if (position <= 0.0f || position >= range) {
            position = std::clamp(position, 0.0f, range);
            step = -step;
        }
        list.SetScrollPosition(position);
        world.Frame();
    }
    state.counters["rows"] = static_cast<double>(form->GetNumberOfCells());
    state.counters["row_objects"] = static_cast<double>(list.InstanceCount());
}

// One frame of a six-player level (logic level 23) after 60 s of play: every player, tower, crossbow and food of the
// busiest arena, with the match screen's timer, rank bar and HUD items updating over it.
void SixPlayerMatchFrame(benchmark::State& state) {
    TestWorld world;
    if (!world.StartLevel(23)) {
        state.SkipWithError("level 23 did not start");
        return;
    }
    world.Run(60.0);
    const double start = world.Time();
    const int matchStart = arena::TimeManager::Instance().GetCurGameTime();
    for (auto _ : state) {
        world.Frame();
    }
    state.counters["game_seconds"] = world.Time() - start;
    state.counters["match_seconds"] = arena::TimeManager::Instance().GetCurGameTime() - matchStart;
    state.counters["speed"] = arena::GameEntry::Base->GameSpeed();
    if (world.State() != arena::GameState::Start) {
        state.SkipWithError("the match ended while it was timed");
    }
    state.counters["entities"] = static_cast<double>(world.Entities().GetAllLoadedEntities().size());
}

BENCHMARK(RankFormScrollFrame)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(SixPlayerMatchFrame)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
