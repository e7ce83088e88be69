/*
 * Regroups the six wave kind columns under keys 1 to 6, so that a column can be picked by number.
 */
#include "data/DREnemyProduceId.h"

namespace arena {

void DREnemyProduceId::GeneratePropertyArray() {
    m_EnemyTypeArray.Assign({{1, m_EnemyType1},
                             {2, m_EnemyType2},
                             {3, m_EnemyType3},
                             {4, m_EnemyType4},
                             {5, m_EnemyType5},
                             {6, m_EnemyType6}});
}

}  // namespace arena
