/*
 * Chooses the row of the theme table for a level and applies it in two steps. LoadGameTheme sets
 * ThemeData and replaces the scenery entity; LoadGameThemeData then copies that row's fog and
 * ambient colours into the scene lighting, so it has an effect only after a successful
 * LoadGameTheme. GetNextThemeData looks one block ahead and changes no state. Both level lookups
 * share ThemeIndexOfLevel, which keeps the preview in step with the theme loaded later.
 */
#include "ui/shop/ThemeManager.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "data/DRTheme.h"
#include "entity/EntityExtension.h"
#include "entity/EntityGroups.h"
#include "entity/EntityLogicTypes.h"
#include "entity/ThemeEntityData.h"
#include "entry/GameEntry.h"
#include "platform/base/Log.h"
#include "platform/data/DataTableManager.h"
#include "platform/entity/EntityManager.h"
#include "platform/scene/SceneManager.h"
#include "ui/frontend/KivColorUtility.h"
#include "user/UserComponent.h"

namespace arena {

int ThemeManager::Count() const {
    // A zero or negative block size would divide by zero; one level per theme is the nearest sound reading.
    return std::max(1, ChangeThemeCount);
}

// With 6 levels per theme and 3 rows, levels 1 to 6 give row 0, level 7 gives 6 / 6 = row 1, and
// level 19 gives block 3, which wraps to row 0. Levels below 1 count as level 1.
int ThemeManager::ThemeIndexOfLevel(int level, int rowCount) const {
    if (rowCount <= 0) {
        return 0;
    }
    const int block = std::max(0, level - 1) / Count();
    return std::clamp(block % rowCount, 0, rowCount - 1);
}

void ThemeManager::LoadGameTheme(int themeId) {
    const auto* table = GameEntry::DataTable->GetDataTable<DRTheme>();
    // Cleared before the table check, so after a failure LoadGameThemeData finds null and leaves
    // the lighting alone.
    ThemeData = nullptr;
    if (table == nullptr || table->Count() == 0) {
        platform::Log::Error("Theme table is missing or empty; the level keeps the default light.");
        return;
    }
    if (themeId == -1) {
        const auto rows = table->GetAllDataRows();
        const int count = static_cast<int>(rows.size());
        ThemeData = rows[static_cast<std::size_t>(ThemeIndexOfLevel(GameEntry::User->GetUILevelId(), count))];
    } else {
        ThemeData = table->GetDataRow(themeId);
        if (ThemeData == nullptr) {
            platform::Log::Warning("Theme {0} is not in the Theme table; the default theme is used.", themeId);
            // The table is known to have a row here, so front() is valid and ShowThemeEntity can
            // dereference ThemeData without a check.
            ThemeData = table->GetAllDataRows().front();
        }
    }
    ShowThemeEntity();
}

void ThemeManager::ShowThemeEntity() {
    platform::EntityManager& entities = *GameEntry::Entity;
    // A mode loaded again without a shutdown between would otherwise stand two sceneries in one level.
    if (m_ThemeEntityId != 0 && (entities.HasEntity(m_ThemeEntityId) || entities.IsLoadingEntity(m_ThemeEntityId))) {
        entities.HideEntity(m_ThemeEntityId);
    }
    // Reset before the new request, so a failed show leaves 0 and not the id of the hidden
    // scenery.
    m_ThemeEntityId = 0;
    platform::Log::Info("Theme EntityIndex {0}", ThemeData->EntityId());
    auto data = std::make_shared<ThemeEntityData>(ThemeData->EntityId());
    data->SetPosition(ThemeData->Position());
    // The id is read before data is moved into the call below, after which the pointer can no
    // longer be used.
    const int serialId = data->Id();
    if (EntityExtension::ShowDefaultEntity(entities, EntityLogicTypes::ThemeEntity, std::move(data),
                                           EntityGroups::Theme)) {
        m_ThemeEntityId = serialId;
    }
}

void ThemeManager::LoadGameThemeData() {
    if (ThemeData == nullptr) {
        return;
    }
    platform::RenderSettings& light = GameEntry::Scene->Lighting();
    light.Fog = true;
    light.FogColor = glm::vec3(KivColorUtility::ColorTryParseHtmlString(ThemeData->FogColor()));
    light.FogDensity = ThemeData->FogDensity();
    light.AmbientSkyColor = ThemeData->EvSkyColor();
    light.AmbientEquatorColor = ThemeData->EvEqColor();
    light.AmbientGroundColor = ThemeData->EvGrColor();
}

const DRTheme* ThemeManager::GetNextThemeData() const {
    const auto* table = GameEntry::DataTable->GetDataTable<DRTheme>();
    if (table == nullptr || table->Count() == 0) {
        return nullptr;
    }
    const auto rows = table->GetAllDataRows();
    // The first level of the next block.
    const int level = std::max(1, GameEntry::User->GetUILevelId());
    // The sum is done in 64 bits because the next block's start can pass the int range near the
    // highest level. With blocks of 6, level 8 gives (7 / 6 + 1) * 6 + 1 = 13.
    const long long block = Count();
    const int next =
        static_cast<int>(std::min<long long>(((level - 1) / block + 1) * block + 1, std::numeric_limits<int>::max()));
    // After the last row this wraps to the first, and a table with one row returns that same row.
    return rows[static_cast<std::size_t>(ThemeIndexOfLevel(next, static_cast<int>(rows.size())))];
}

}  // namespace arena
