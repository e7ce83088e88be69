/*
 * Turns one camp value into an icon index by exact match, so callers must be ready for the
 * fallback 0 besides 1 to 6.
 */
#include "entity/CampUtility.h"

namespace arena {

int CampUtility::GetImageIndex(CampType camp) {
    switch (camp) {
        case CampType::Camp1:
            return 1;
        case CampType::Camp2:
            return 2;
        case CampType::Camp3:
            return 3;
        case CampType::Camp4:
            return 4;
        case CampType::Camp5:
            return 5;
        case CampType::Camp6:
            return 6;
        default:
            return 0;
    }
}

}  // namespace arena
