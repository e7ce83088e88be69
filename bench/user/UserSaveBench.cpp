/*
 * Times saving, serialising and reading back a player record, using a settings store in a
 * temporary folder. SaveWorld connects the store, event pool and UserComponent through the global
 * GameEntry pointers and fills the record before timing starts. Because those pointers are global,
 * two SaveWorlds must not be alive at once.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "entry/GameEntry.h"
#include "platform/event/EventPool.h"
#include "platform/settings/SettingsStore.h"
#include "user/IUserTables.h"
#include "user/UserComponent.h"
#include "user/UserSettingJson.h"

namespace {

class NoTables : public arena::IUserTables {
public:
    int LevelCount() const override { return 40; }
    int ChampionShipLevelCount() const override { return 3; }
    std::vector<ShopSkinRow> ShopPlayerSkinRows() const override {
        std::vector<ShopSkinRow> rows;
        for (int i = 0; i < 12; ++i) {
            // For i = 5 this gives {10006, 3, 500, 1}. Only the first row has 1 in second place
            // and 0 in third.
            rows.push_back({10001 + i, i == 0 ? 1 : 2 + i % 4, 100 * i, 1});
        }
        return rows;
    }
    int GetPlayerSkinSecondCost(int) const override { return 3; }
    std::vector<NicknameRow> SortRandomNickname() const override { return {}; }
};

// A record as a player has it after a few weeks: twelve shop skins, some helmets and bricks, three results.
struct SaveWorld {
    // Must stay ahead of Store: members are initialised in this order, and Store is built from Dir
    // after the parameter has been moved from.
    std::filesystem::path Dir;
    platform::SettingsStore Store;
    platform::EventPool Events;
    NoTables Tables;
    arena::UserComponent User{&Tables};

    explicit SaveWorld(std::filesystem::path dir) : Dir(std::move(dir)), Store(Dir) {
        arena::GameEntry::Reset();
        arena::GameEntry::Setting = &Store;
        arena::GameEntry::Event = &Events;
        User.Init();
        for (int i = 0; i < 6; ++i) {
            User.UnlockHelmet(12001 + i);
            User.UnlockBricks(20003 + i, 1, 3);
            User.AddMapReward(i);
        }
        for (int i = 0; i < 3; ++i) {
            User.AddTournamentRecord(i % 2 == 0);
        }
        // Handles what the setup queued, so that it does not fall into the first timed iteration.
        Events.Update();
    }
    ~SaveWorld() {
        // Clears the global pointers while Store and Events still exist. The error_code overload
        // below reports a failed removal without throwing out of the destructor.
        arena::GameEntry::Reset();
        std::error_code ec;
        std::filesystem::remove_all(Dir, ec);
    }
};

// Only makes up a path, with a random number so that runs are unlikely to share a folder; it
// creates nothing on disk.
std::filesystem::path BenchDir(const char* root) {
    std::random_device device;
    return std::filesystem::path(root) / ("arena-bench-" + std::to_string(device()));
}

// One full save as the game does it: serialise, write the temporary file, sync, keep the backup, rename.
void BM_UserRecordSave(benchmark::State& state) {
    SaveWorld world(BenchDir(std::filesystem::temp_directory_path().c_str()));
    for (auto _ : state) {
        // Gold goes up by one each time, so no iteration saves the same record as the one before.
        world.User.AddGold(1);
        world.Events.Update();
    }
}
BENCHMARK(BM_UserRecordSave)->Unit(benchmark::kMicrosecond);

// The in-memory part alone: record to JSON to text.
void BM_UserRecordSerialize(benchmark::State& state) {
    SaveWorld world(BenchDir(std::filesystem::temp_directory_path().c_str()));
    for (auto _ : state) {
        // The key is the same each time, so the entry is replaced and the store does not grow.
        world.Store.SetJson(arena::UserComponent::SettingKey, arena::UserSettingToJson(world.User.Data()));
        benchmark::DoNotOptimize(world.Store.Serialize());
    }
}
BENCHMARK(BM_UserRecordSerialize)->Unit(benchmark::kMicrosecond);

// Reading the record back (start-up).
void BM_UserRecordRead(benchmark::State& state) {
    SaveWorld world(BenchDir(std::filesystem::temp_directory_path().c_str()));
    for (auto _ : state) {
        benchmark::DoNotOptimize(world.User.GetUser());
    }
}
BENCHMARK(BM_UserRecordRead)->Unit(benchmark::kMicrosecond);

}  // namespace
