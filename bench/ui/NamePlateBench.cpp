#include <benchmark/benchmark.h>

#include <vector>

#include "entry/GameEntry.h"
#include "support/TestWorld.h"
#include "ui/match/HUDComponent.h"
#include "ui/match/HUDItemManager.h"
#include "ui/match/HUDProjection.h"
#include "ui/match/NamePlateArranger.h"
#include "ui/match/NamePlateLayout.h"

namespace {

using arena::testing::TestWorld;

// Level row 23: six camps, every name bar in use.
constexpr int kSixCampLevel = 23;

// Arranging the six head bars of a running match in a 1280 x 720 window, as one late update does it after the bars
// have followed their players.
void NamePlateArrangeInMatch(benchmark::State& state) {
    TestWorld world;
    if (!world.StartLevel(kSixCampLevel, 7)) {
        state.SkipWithError("the match did not start");
        return;
    }
    world.Game().UI().SetScreenSize(glm::vec2(1280.0f, 720.0f));
    world.Run(5.0);
    arena::HUDItemManager& gold = arena::GameEntry::HUD->GetGroup(arena::HUDGroupType::Gold)->m_Manager;
    arena::NamePlateArranger arranger;
    for (auto _ : state) {
        arena::HUDProjection pass;
        arranger.Arrange(gold);
    }
    state.counters["bars"] = static_cast<double>(gold.ActiveItems().size());
}
BENCHMARK(NamePlateArrangeInMatch)->Unit(benchmark::kMicrosecond);

// The whole HUD refresh of the same match (tower bars, head bars with their arrangement, rival arrows).
void HudRefreshInMatch(benchmark::State& state) {
    TestWorld world;
    if (!world.StartLevel(kSixCampLevel, 7)) {
        state.SkipWithError("the match did not start");
        return;
    }
    world.Game().UI().SetScreenSize(glm::vec2(1280.0f, 720.0f));
    world.Run(5.0);
    for (auto _ : state) {
        arena::GameEntry::HUD->RefreshHUD();
    }
}
BENCHMARK(HudRefreshInMatch)->Unit(benchmark::kMicrosecond);

// The placement alone for a crowd of six plates on one spot (the worst case: every plate tries every height).
void NamePlateLayoutCrowd(benchmark::State& state) {
    std::vector<arena::NamePlateLayout::Plate> plates(6);
    for (int i = 0; i < 6; ++i) {
        plates[static_cast<std::size_t>(i)].Anchor = glm::vec2(640.0f, 360.0f);
        plates[static_cast<std::size_t>(i)].Size = glm::vec2(130.0f, 48.0f);
        plates[static_cast<std::size_t>(i)].Key = i;
        plates[static_cast<std::size_t>(i)].Own = i == 0;
    }
    const platform::UIRect screen{glm::vec2(0.0f), glm::vec2(1280.0f, 720.0f)};
    for (auto _ : state) {
        benchmark::DoNotOptimize(arena::NamePlateLayout::Arrange(plates, screen));
    }
}
BENCHMARK(NamePlateLayoutCrowd)->Unit(benchmark::kMicrosecond);

}  // namespace
