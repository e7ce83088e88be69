#pragma once

#include <string>

#include "ui/match/HUDGroupType.h"
#include "ui/match/HUDItemManager.h"

namespace arena {

// One kind of item and the manager that places it.
struct HUDGroup {
    HUDGroupType m_GroupType = HUDGroupType::None;
    HUDItemManager m_Manager;

    std::string Name() const { return std::string(HUDGroupTypeName(m_GroupType)); }
};

}  // namespace arena
