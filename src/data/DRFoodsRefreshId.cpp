/*
 * Collects the seven wave ids into an array keyed 1 to 7.
 */
#include "data/DRFoodsRefreshId.h"

namespace arena {

void DRFoodsRefreshId::GeneratePropertyArray() {
    m_TypeArray.Assign(
        {{1, m_Type1}, {2, m_Type2}, {3, m_Type3}, {4, m_Type4}, {5, m_Type5}, {6, m_Type6}, {7, m_Type7}});
}

}  // namespace arena
