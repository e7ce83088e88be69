#include <benchmark/benchmark.h>

#include <algorithm>

#include "core/game/Game.h"
#include "core/level/TransformDataManager.h"
#include "entry/GameEntry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/ScrollRect.h"
#include "support/TestWorld.h"
#include "ui/frontend/HomeBottomMenu.h"
#include "ui/frontend/LevelMapComponent.h"

namespace {

using arena::testing::TestWorld;

// One frame of the home over its level map while a finger drags the map along the road, 40 reference pixels a
// frame, from the bottom to the top and back: the map camera and the rig following it, the islands, paths and boxes
// drawn so far, the home form over it and the match loaded behind. Arg: the displayed level (48, the last row of the
// level table, grows the road to 81 islands and 329 path dots).
void HomeMapScrollFrame(benchmark::State& state) {
    TestWorld world;
    arena::UserSetting user = TestWorld::UserAtLevel(static_cast<int>(state.range(0)) - 1);
    user.CastleLevel = 1;
    arena::testing::WorldSetup setup;
    setup.User = user;
    if (!world.Start(setup) || !world.WaitForState(arena::GameState::Loaded) ||
        !world.RunUntil([&] { return world.FindUI("MapTouch") != nullptr; }, "the home's map")) {
        state.SkipWithError("the home did not open on its map");
        return;
    }
    world.Run(3.0);
    auto* scroll = world.FindUI("MapTouch")->GetComponent<platform::ScrollRect>();
    const float range = scroll->MaxScrollOffset().y;
    float position = scroll->ScrollOffset().y;
    float step = 40.0f;
    platform::Transform& camera = *arena::TransformDataManager::Instance().MapCameraNode();
    float nearest = camera.LocalPosition().z;
    float farthest = nearest;
    for (auto _ : state) {
        position += step;
        if (position <= 0.0f || position >= range) {
            position = std::clamp(position, 0.0f, range);
            step = -step;
        }
        scroll->SetScrollOffset({0.0f, position});
        world.Frame();
        nearest = std::min(nearest, camera.LocalPosition().z);
        farthest = std::max(farthest, camera.LocalPosition().z);
    }
    auto* map =
        arena::GameEntry::HomePageTransform->Find("LevelMap")->GetGameObject().GetComponent<arena::LevelMapComponent>();
    state.counters["islands"] = map->IslandCount();
    state.counters["dots"] = static_cast<double>(map->PathNode()->ChildCount());
    state.counters["scroll_px"] = range;
    // How far along the road the camera travelled, so a scroll that moves nothing shows. [Units: m]
    state.counters["camera_z_min"] = nearest;
    state.counters["camera_z_max"] = farthest;
}

BENCHMARK(HomeMapScrollFrame)->Arg(12)->Arg(48)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
