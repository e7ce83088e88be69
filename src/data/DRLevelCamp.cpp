/*
 * Builds two arrays with the same keys 1 to 6, one of camp numbers and one of build kinds.
 */
#include "data/DRLevelCamp.h"

namespace arena {

void DRLevelCamp::GeneratePropertyArray() {
    m_CampTypeArray.Assign(
        {{1, m_CampType1}, {2, m_CampType2}, {3, m_CampType3}, {4, m_CampType4}, {5, m_CampType5}, {6, m_CampType6}});
    // Key 2 here describes the same site as key 2 above.
    m_DinoBuildIDArray.Assign({{1, m_DinoBuildID1},
                               {2, m_DinoBuildID2},
                               {3, m_DinoBuildID3},
                               {4, m_DinoBuildID4},
                               {5, m_DinoBuildID5},
                               {6, m_DinoBuildID6}});
}

}  // namespace arena
