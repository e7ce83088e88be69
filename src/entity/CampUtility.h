#pragma once

#include "types/CampType.h"

namespace arena {

class CampUtility {
public:
    // Icon index of a camp: Camp1..Camp6 give 1..6, anything else (Public, combined flags) 0.
    static int GetImageIndex(CampType camp);
};

}  // namespace arena
