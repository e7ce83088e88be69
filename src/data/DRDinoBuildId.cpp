/*
 * Puts the seven per-level dinosaur ids into one array, keyed by level.
 */
#include "data/DRDinoBuildId.h"

namespace arena {

void DRDinoBuildId::GeneratePropertyArray() {
    m_LevelArray.Assign(
        {{1, m_Level1}, {2, m_Level2}, {3, m_Level3}, {4, m_Level4}, {5, m_Level5}, {6, m_Level6}, {7, m_Level7}});
}

}  // namespace arena
