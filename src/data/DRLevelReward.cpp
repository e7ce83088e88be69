/*
 * Builds the reward and reveal arrays, both with keys 1 to 3.
 */
#include "data/DRLevelReward.h"

namespace arena {

void DRLevelReward::GeneratePropertyArray() {
    m_RewardArray.Assign({{1, m_Reward1}, {2, m_Reward2}, {3, m_Reward3}});
    m_GetArray.Assign({{1, m_Get1}, {2, m_Get2}, {3, m_Get3}});
}

}  // namespace arena
