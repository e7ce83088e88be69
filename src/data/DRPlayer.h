/*
 * Holds the thirty figures that shape one player: ids, health and speed, followed by the weights,
 * limits, times and ranges of its decisions. Columns() passes them to io in a fixed order, and the
 * accessors hand them out without checking or clamping. The row decides nothing itself; it just
 * supplies the numbers.
 */
#pragma once

#include "platform/data/DataRowBase.h"

namespace arena {

// One player's behaviour profile: the ...Random columns weight a computer player's choices, the ...Count columns bound
// them.
class DRPlayer : public platform::DataRow<DRPlayer> {
public:
    int EntityId() const { return m_EntityId; }
    int PlayerType() const { return m_PlayerType; }
    int Hp() const { return m_Hp; }
    float MoveSpeed() const { return m_MoveSpeed; }
    float IdleTime() const { return m_IdleTime; }
    float AttrackTime() const { return m_AttrackTime; }
    float BeAttractTime() const { return m_BeAttractTime; }
    // Weights are float and limits are int throughout this row. This weight and the next have no
    // limit column of their own.
    float FindPropRandom() const { return m_FindPropRandom; }
    float BuildOrCannonRandom() const { return m_BuildOrCannonRandom; }
    float FindEmptyBuildRandom() const { return m_FindEmptyBuildRandom; }
    int FindEmptyBuildCount() const { return m_FindEmptyBuildCount; }
    float UpgradeBuildRandom() const { return m_UpgradeBuildRandom; }
    int UpgradeBuildCount() const { return m_UpgradeBuildCount; }
    float FindEmptyCannonRandom() const { return m_FindEmptyCannonRandom; }
    int FindEmptyCannonCount() const { return m_FindEmptyCannonCount; }
    float UpgradeCannonRandom() const { return m_UpgradeCannonRandom; }
    int UpgradeCannonCount() const { return m_UpgradeCannonCount; }
    float PursuitRandom() const { return m_PursuitRandom; }
    // Pursuit has no ...Count column; a duration and a cool-down time, both float, go with its
    // weight instead.
    float PursuitTime() const { return m_PursuitTime; }
    float PursuitCoolTime() const { return m_PursuitCoolTime; }
    float FindFoodRange() const { return m_FindFoodRange; }
    float FightRandom() const { return m_FightRandom; }
    int FightCount() const { return m_FightCount; }
    float EscapeRandom() const { return m_EscapeRandom; }
    float EscapeRange() const { return m_EscapeRange; }
    float EscapeTime() const { return m_EscapeTime; }
    int AutoAdd() const { return m_AutoAdd; }
    // This time is an int, while the other ...Time columns are float, so it cannot hold a
    // fraction.
    int RefreshPlayerDataTime() const { return m_RefreshPlayerDataTime; }
    int RefreshPlayerDataID() const { return m_RefreshPlayerDataID; }
    float FindPlayerInterval() const { return m_FindPlayerInterval; }

    // Two profiles are equal only if all columns and the base part match; weights of 0.3 and 0.301
    // already make them differ.
    bool operator==(const DRPlayer&) const = default;

private:
    friend class platform::DataRow<DRPlayer>;

    // io gets bare fields without names, so a call inserted in the middle shifts the position of
    // all that follow.
    template <typename Self, typename Io>
    static void Columns(Self& self, Io& io) {
        io(self.m_EntityId);
        io(self.m_PlayerType);
        io(self.m_Hp);
        io(self.m_MoveSpeed);
        io(self.m_IdleTime);
        io(self.m_AttrackTime);
        io(self.m_BeAttractTime);
        io(self.m_FindPropRandom);
        io(self.m_BuildOrCannonRandom);
        io(self.m_FindEmptyBuildRandom);
        // Weight and limit alternate for the four build and cannon choices, so each ...Count here
        // directly follows the ...Random it belongs to.
        io(self.m_FindEmptyBuildCount);
        io(self.m_UpgradeBuildRandom);
        io(self.m_UpgradeBuildCount);
        io(self.m_FindEmptyCannonRandom);
        io(self.m_FindEmptyCannonCount);
        io(self.m_UpgradeCannonRandom);
        io(self.m_UpgradeCannonCount);
        io(self.m_PursuitRandom);
        io(self.m_PursuitTime);
        io(self.m_PursuitCoolTime);
        io(self.m_FindFoodRange);
        io(self.m_FightRandom);
        io(self.m_FightCount);
        io(self.m_EscapeRandom);
        io(self.m_EscapeRange);
        io(self.m_EscapeTime);
        io(self.m_AutoAdd);
        io(self.m_RefreshPlayerDataTime);
        io(self.m_RefreshPlayerDataID);
        io(self.m_FindPlayerInterval);
    }

    // A fresh row starts with all figures at zero, health and speed included, so it describes no
    // usable player until it is filled.
    int m_EntityId = 0;
    int m_PlayerType = 0;
    int m_Hp = 0;
    float m_MoveSpeed = 0;
    float m_IdleTime = 0;
    float m_AttrackTime = 0;
    float m_BeAttractTime = 0;
    float m_FindPropRandom = 0;
    float m_BuildOrCannonRandom = 0;
    float m_FindEmptyBuildRandom = 0;
    int m_FindEmptyBuildCount = 0;
    float m_UpgradeBuildRandom = 0;
    int m_UpgradeBuildCount = 0;
    float m_FindEmptyCannonRandom = 0;
    int m_FindEmptyCannonCount = 0;
    float m_UpgradeCannonRandom = 0;
    int m_UpgradeCannonCount = 0;
    float m_PursuitRandom = 0;
    float m_PursuitTime = 0;
    float m_PursuitCoolTime = 0;
    float m_FindFoodRange = 0;
    float m_FightRandom = 0;
    int m_FightCount = 0;
    float m_EscapeRandom = 0;
    float m_EscapeRange = 0;
    float m_EscapeTime = 0;
    int m_AutoAdd = 0;
    int m_RefreshPlayerDataTime = 0;
    int m_RefreshPlayerDataID = 0;
    float m_FindPlayerInterval = 0;
};

}  // namespace arena
