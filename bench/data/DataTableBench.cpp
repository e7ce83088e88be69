/*
 * Times the game's tables in two ways: reading them from disk, alone or together with the config
 * and the dictionary, and asking for a single row through the global registry. The loading
 * benchmarks create their managers inside the loop, so nothing read in one iteration helps the
 * next. They stop at the first result that is not Ok, so a partial load is never reported as a
 * time.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "data/AllDataRows.h"
#include "data/DataTableExtension.h"
#include "data/GameDataTables.h"
#include "entry/GameEntry.h"
#include "platform/data/DataTableManager.h"
#include "platform/settings/ConfigStore.h"
#include "platform/settings/Localization.h"

using namespace arena;

namespace {

const std::string kAssets = std::string(ARENA_SOURCE_DIR) + "/assets";
// Must stay below kAssets: within one source file these strings are initialised in the order they
// are written, and this one is built from the other.
const std::string kDir = kAssets + "/DataTables";

// All 29 shipped tables from disk into a fresh manager: the start-up cost of the tables.
void BM_LoadAllShippedTables(benchmark::State& state) {
    int rows = 0;
    for (auto _ : state) {
        platform::DataTableManager manager;
        const auto results = GameDataTables::LoadAll(manager, kDir);
        for (const auto& result : results) {
            // SkipWithError does not leave a range-based loop by itself, so the return is needed
            // to stop the run.
            if (!result.Ok) {
                state.SkipWithError(result.Message.c_str());
                return;
            }
        }
        // Starts from zero in each iteration, so the counter shows the rows of one load and not
        // the sum over all of them.
        rows = 0;
        for (const auto* table : manager.GetAllDataTables()) {
            rows += table->Count();
        }
        benchmark::DoNotOptimize(manager);
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_LoadAllShippedTables)->Unit(benchmark::kMillisecond);

// What the preload step reads from disk: the config, the 29 tables and the dictionary of the current language.
void BM_LoadTablesConfigAndDictionary(benchmark::State& state) {
    for (auto _ : state) {
        platform::ConfigStore config;
        platform::Localization localization;
        platform::DataTableManager manager;
        if (!config.LoadFromFile(kAssets + "/Configs/DefaultConfig.txt")) {
            state.SkipWithError("config failed to load");
            return;
        }
        for (const auto& result : GameDataTables::LoadAll(manager, kDir)) {
            if (!result.Ok) {
                state.SkipWithError(result.Message.c_str());
                return;
            }
        }
        if (!localization.LoadDictionary(kAssets, "Default")) {
            state.SkipWithError("dictionary failed to load");
            return;
        }
        benchmark::DoNotOptimize(manager);
        benchmark::DoNotOptimize(localization);
    }
}
BENCHMARK(BM_LoadTablesConfigAndDictionary)->Unit(benchmark::kMillisecond);

// A row by id, the way the game asks during play (through the registry).
void BM_LookupById(benchmark::State& state) {
    platform::DataTableManager manager;
    GameDataTables::LoadAll(manager, kDir);
    GameEntry::DataTable = &manager;
    const auto* levels = manager.GetDataTable<DRLevel>();
    // Besides a missing table, this rules out an empty one, where the i % count below would divide
    // by zero.
    if (levels == nullptr || levels->Count() == 0) {
        state.SkipWithError("no Level table");
        return;
    }
    const int count = levels->Count();
    int i = 0;
    for (auto _ : state) {
        // Walks through the ids in a circle, starting at -1: with 10 rows it asks for -1, 0, and
        // so on up to 8, then begins again.
        const DRLevel* row = DataTableExtension::GetLevelInfoById((i++ % count) - 1);
        benchmark::DoNotOptimize(row);
    }
    GameEntry::Reset();
}
BENCHMARK(BM_LookupById);

}  // namespace
