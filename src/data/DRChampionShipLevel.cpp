/*
 * Makes the four producer ids reachable by number, keys 1 to 4.
 */
#include "data/DRChampionShipLevel.h"

namespace arena {

void DRChampionShipLevel::GeneratePropertyArray() {
    m_EnemyProduceIdArray.Assign(
        {{1, m_EnemyProduceId1}, {2, m_EnemyProduceId2}, {3, m_EnemyProduceId3}, {4, m_EnemyProduceId4}});
}

}  // namespace arena
