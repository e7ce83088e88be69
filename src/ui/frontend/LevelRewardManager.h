#pragma once

#include "entity/SingletonMono.h"
#include "types/GameTypes.h"

namespace arena {

class DRLevelReward;

// The level reward cards of one showing of the level reward form: how many were opened, how many have folded away,
// and which reward the next opened card reveals (the row's Get order).
class LevelRewardManager : public SingletonMono<LevelRewardManager> {
public:
    // Reward ids from here up are bricks, from HelmetIdStart up helmets; below that an amount of gold.
    static constexpr int BricksIdStart = 20000;
    static constexpr int HelmetIdStart = 10000;

    // The row of the level number the player sees, or nullptr.
    const DRLevelReward* GetLevelReward() const;
    bool HasLevelReward() const;
    bool HasLevelReward(int level) const;
    // The next reward id in the row's Get order; -1 (logged) when there is no row or the row's order is broken.
    int GetRewardData();
    static RewardType GetRewardTypeById(int id);

    void AddRewardClickCount();
    void GetRewardComplete();
    int GetRewardClickCount() const { return _rewardClickCount; }
    int GetRewardCompletCount() const { return _getRewardCompletCount; }

    void ClearAllCached() override;

private:
    int _rewardClickCount = 0;
    int _getRewardData = -1;
    int _getRewardCompletCount = 0;
};

}  // namespace arena
