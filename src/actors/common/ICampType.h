#pragma once

#include "types/CampType.h"

namespace arena {

// Anything that belongs to a camp. Inherited virtually: sites and soldiers reach it through several interfaces.
class ICampType {
public:
    virtual ~ICampType() = default;
    virtual CampType GetCampType() = 0;
    virtual void SetCampType(CampType campType) = 0;
};

}  // namespace arena
