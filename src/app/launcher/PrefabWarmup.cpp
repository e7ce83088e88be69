/*
 * Asks the asset loader for the prefab of each entity row ahead of use; without the entity table
 * it does nothing and returns 0.
 */
#include "app/launcher/PrefabWarmup.h"

#include <string>
#include <vector>

#include "data/DREntity.h"
#include "platform/assets/AssetLoader.h"
#include "platform/data/DataTableManager.h"

namespace arena {

int WarmEntityPrefabs(const platform::DataTableManager& tables, platform::AssetLoader& assets) {
    const auto* table = tables.GetDataTable<DREntity>();
    if (table == nullptr) {
        return 0;
    }
    // Counts rows, not distinct models: two rows that name the same loadable asset add 2.
    int cached = 0;
    for (const DREntity* row : table->GetAllDataRows()) {
        // The messages are collected and dropped on purpose, as a failed model is not an error at
        // this point.
        std::vector<std::string> errors;
        if (assets.LoadPrefab(row->AssetName(), &errors) != nullptr) {
            ++cached;
        }
    }
    return cached;
}

}  // namespace arena
