// The roster queries every tower, soldier and rival makes several times a second, on a full six-camp match.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "actors/builds/DinoBuildComponent.h"
#include "actors/builds/DinoBuildManager.h"
#include "actors/players/AIPlayerEntity.h"
#include "actors/players/PlayerManager.h"
#include "actors/players/PlayerRankManager.h"
#include "entity/PlayerEntityData.h"
#include "entity/SingletonRegistry.h"
#include "platform/scene/GameObject.h"

namespace {

using namespace arena;

// Six players stand 7 m apart on the x axis, each in a camp of its own with four build sites.
// Objects and Data own everything, while the managers are handed raw pointers. The destructor body
// therefore resets the singletons first, before the members are destroyed.
struct SixCamps {
    std::vector<std::unique_ptr<platform::GameObject>> Objects;
    std::vector<std::shared_ptr<PlayerEntityData>> Data;

    SixCamps() {
        SingletonRegistry::ResetAll();
        for (int i = 0; i < 6; ++i) {
            auto object = std::make_unique<platform::GameObject>("Player");
            object->GetTransform().SetPosition(glm::vec3(static_cast<float>(i) * 7.0f, 0.0f, 0.0f));
            auto& player = object->AddComponent<AIPlayerEntity>();
            auto data = std::make_shared<PlayerEntityData>(-(i + 1), 10000);
            // Camps are single bits starting at 2: player 0 gets 2, player 1 gets 4 and player 5
            // gets 64.
            data->CampType = static_cast<CampType>(1 << (i + 1));
            // The raw pointer stays good after the move into Data below, because moving a
            // shared_ptr does not move the object it owns.
            player.Data = data.get();
            PlayerManager::Instance().SaveGamePlayer(&player);
            PlayerRankManager::Instance().CachedAllPlayers(&player);
            for (int s = 0; s < 4; ++s) {
                auto site = std::make_unique<platform::GameObject>("Site");
                auto& comp = site->AddComponent<DinoBuildComponent>();
                comp._campType = data->CampType;
                // Spreads the levels over 0 to 6: the first camp gets 0, 1, 2, 3 and the second 4,
                // 5, 6, 0.
                comp.CurLevel = (i * 4 + s) % 7;
                DinoBuildManager::Instance().SaveDinoComponent(&comp);
                Objects.push_back(std::move(site));
            }
            Data.push_back(std::move(data));
            Objects.push_back(std::move(object));
        }
    }
    ~SixCamps() { SingletonRegistry::ResetAll(); }
};

void BM_GetRangetPlayer(benchmark::State& state) {
    SixCamps world;
    for (auto _ : state) {
        // From x = 10 with a 12 m radius, the players at 0, 7, 14 and 21 are within reach and
        // those at 28 and 35 are not.
        auto players = PlayerManager::Instance().GetRangetPlayer(glm::vec3(10.0f, 0.0f, 0.0f), 12.0f, CampType::Camp1);
        benchmark::DoNotOptimize(players.data());
    }
}
BENCHMARK(BM_GetRangetPlayer);

void BM_RefreshGameRank(benchmark::State& state) {
    SixCamps world;
    for (auto _ : state) {
        PlayerRankManager::Instance().RefreshGameRank();
        benchmark::DoNotOptimize(PlayerRankManager::Instance().TowerLevelRank.data());
    }
}
BENCHMARK(BM_RefreshGameRank);

}  // namespace
