/*
 * Copies the decision values of a Player row into a plain PilotProfile. Load looks the row up in
 * the loaded table and hands it to FromRow, or falls back to the defaults of the struct.
 */
#include "app/autoplay/PilotProfile.h"

#include "data/DRPlayer.h"
#include "entry/GameEntry.h"
#include "platform/base/Log.h"
#include "platform/data/DataTableManager.h"

namespace arena {

// The values are copied one by one, so the profile does not depend on the row afterwards. A field
// added to the struct keeps its default until it is also copied here.
PilotProfile PilotProfile::FromRow(const DRPlayer& row) {
    PilotProfile profile;
    profile.Id = row.Id();
    profile.IdleTime = row.IdleTime();
    profile.BuildOrCannonRandom = row.BuildOrCannonRandom();
    profile.FindEmptyBuildRandom = row.FindEmptyBuildRandom();
    profile.FindEmptyBuildCount = row.FindEmptyBuildCount();
    profile.UpgradeBuildRandom = row.UpgradeBuildRandom();
    profile.UpgradeBuildCount = row.UpgradeBuildCount();
    profile.FindEmptyCannonRandom = row.FindEmptyCannonRandom();
    profile.FindEmptyCannonCount = row.FindEmptyCannonCount();
    profile.UpgradeCannonRandom = row.UpgradeCannonRandom();
    profile.UpgradeCannonCount = row.UpgradeCannonCount();
    profile.PursuitRandom = row.PursuitRandom();
    profile.PursuitTime = row.PursuitTime();
    profile.PursuitCoolTime = row.PursuitCoolTime();
    profile.FindFoodRange = row.FindFoodRange();
    profile.FightRandom = row.FightRandom();
    profile.FightCount = row.FightCount();
    return profile;
}

PilotProfile PilotProfile::Load(int playerId) {
    const auto* table = GameEntry::DataTable->GetDataTable<DRPlayer>();
    // A table that is not loaded and a row that does not exist both give null and take the same
    // fallback.
    const DRPlayer* row = table != nullptr ? table->GetDataRow(playerId) : nullptr;
    if (row == nullptr) {
        platform::Log::Warning("Autoplay: Player row {0} does not exist; the pilot uses its built-in profile.",
                               playerId);
        // Id stays 0, which lets a caller tell the fallback from a loaded row; IdleTime is then 1
        // and FindFoodRange 30.
        return PilotProfile{};
    }
    return FromRow(*row);
}

}  // namespace arena
