#pragma once

#include <string>
#include <utility>

#include "entity/EntityData.h"
#include "types/CampType.h"

namespace arena {

class CannonBuildComponent;

// A crossbow on a cannon site; it starts neutral until food unlocks it.
class CrossbowEntityData : public EntityData {
public:
    using EntityData::EntityData;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    CannonBuildComponent* Comp = nullptr;  // the cannon site; lives as long as the level scene
    arena::CampType CampType = arena::CampType::Public;
    int BulletId = 0;
    int Power = 0;
    float AttrackRange = 0.0f;
    float AttrackSpeed = 0.0f;
    int UnlockCount = 0;
    int UnlockFill = 0;

private:
    std::string m_Name;
};

}  // namespace arena
