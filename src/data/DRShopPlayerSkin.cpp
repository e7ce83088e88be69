/*
 * Puts only the second unlock way in the arrays, under key 1.
 */
#include "data/DRShopPlayerSkin.h"

namespace arena {

void DRShopPlayerSkin::GeneratePropertyArray() {
    m_UnlockTypeArray.Assign({{1, m_UnlockType1}});
    m_UnlockValueArray.Assign({{1, m_UnlockValue1}});
}

}  // namespace arena
