/*
 * Keeps the crossbow sites in the order they were saved and searches them by camp.
 */
#include "actors/builds/CannonBuildManager.h"

#include "actors/builds/CannonBuildComponent.h"

namespace arena {

void CannonBuildManager::SaveCannonComponent(CannonBuildComponent* site) {
    // Null is dropped here, which lets the lookups dereference each entry without a test.
    if (site != nullptr) {
        CannonComponents.push_back(site);
    }
}

void CannonBuildManager::SaveCannonComponent(const std::vector<CannonBuildComponent*>& sites) {
    for (CannonBuildComponent* site : sites) {
        SaveCannonComponent(site);
    }
}

bool CannonBuildManager::HasCampTypeCannon(CampType camp) const {
    return GetCanUpgradeCannon(camp) != nullptr;
}

CannonBuildComponent* CannonBuildManager::GetCanUpgradeCannon(CampType camp) const {
    // The first match in saved order wins. A site counts only while its crossbow is shown, so a
    // camp whose sites are all empty gets null.
    for (CannonBuildComponent* site : CannonComponents) {
        if (site->GetCampType() == camp && site->HasRender()) {
            return site;
        }
    }
    return nullptr;
}

CannonBuildComponent* CannonBuildManager::GetCanUnlockCannon(CampType camp) const {
    return GetCanUpgradeCannon(camp);
}

void CannonBuildManager::ClearAllCached() {
    CannonComponents.clear();
}

}  // namespace arena
