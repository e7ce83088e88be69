/*
 * Declares the shared list of crossbow sites and the lookups by camp.
 */
#pragma once

#include <vector>

#include "entity/SingletonMono.h"
#include "types/CampType.h"

namespace arena {

class CannonBuildComponent;

// Lists the crossbow sites for the computer players.
class CannonBuildManager : public SingletonMono<CannonBuildManager> {
public:
    // Not owned. ClearAllCached has to run before the sites are destroyed, since nothing here
    // notices a dead pointer.
    std::vector<CannonBuildComponent*> CannonComponents;

    void SaveCannonComponent(CannonBuildComponent* site);
    void SaveCannonComponent(const std::vector<CannonBuildComponent*>& sites);
    bool HasCampTypeCannon(CampType camp) const;
    CannonBuildComponent* GetCanUpgradeCannon(CampType camp) const;
    // Gives the same answer as GetCanUpgradeCannon.
    CannonBuildComponent* GetCanUnlockCannon(CampType camp) const;
    void ClearAllCached() override;
};

}  // namespace arena
