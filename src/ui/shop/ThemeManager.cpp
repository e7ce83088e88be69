#include "ui/shop/ThemeManager.h"

#include "data/DRTheme.h"
#include "entry/GameEntry.h"
#include "platform/base/Log.h"
#include "platform/data/DataTableManager.h"
#include "platform/scene/SceneManager.h"
#include "ui/frontend/KivColorUtility.h"

namespace arena {

void ThemeManager::LoadGameTheme(int themeId) {
    const auto* table = GameEntry::DataTable->GetDataTable<DRTheme>();
    ThemeData = nullptr;
    if (table == nullptr || table->Count() == 0) {
        platform::Log::Error("Theme table is missing or empty; the level keeps the default light.");
        return;
    }
    if (themeId != -1) {
        ThemeData = table->GetDataRow(themeId);
        if (ThemeData == nullptr) {
            platform::Log::Warning("Theme {0} is not in the Theme table; the default theme is used.", themeId);
        }
    }
    // The theme by level number comes with the home's theme strip; until then the default one serves all.
    if (ThemeData == nullptr) {
        ThemeData = table->GetAllDataRows().front();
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

}  // namespace arena
