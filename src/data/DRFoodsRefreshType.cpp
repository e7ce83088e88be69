/*
 * Turns the six camp flags into an array keyed by camp number.
 */
#include "data/DRFoodsRefreshType.h"

namespace arena {

void DRFoodsRefreshType::GeneratePropertyArray() {
    m_CampArray.Assign({{1, m_Camp1}, {2, m_Camp2}, {3, m_Camp3}, {4, m_Camp4}, {5, m_Camp5}, {6, m_Camp6}});
}

}  // namespace arena
