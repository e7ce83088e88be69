/*
 * Gathers the six player columns into an array keyed 1 to 6, so a camp number picks its player id.
 */
#include "data/DRLevel.h"

namespace arena {

void DRLevel::GeneratePropertyArray() {
    m_PlayerCampArray.Assign({{1, m_PlayerCamp1},
                              {2, m_PlayerCamp2},
                              {3, m_PlayerCamp3},
                              {4, m_PlayerCamp4},
                              {5, m_PlayerCamp5},
                              {6, m_PlayerCamp6}});
}

}  // namespace arena
