#pragma once

namespace arena {

class DRPlayer;

// The decision values of a rival profile (a Player row) the pilot decides by.
struct PilotProfile {
    int Id = 0;
    float IdleTime = 1.0f;
    float BuildOrCannonRandom = 1.0f;
    float FindEmptyBuildRandom = 0.0f;
    int FindEmptyBuildCount = 0;
    float UpgradeBuildRandom = 0.0f;
    int UpgradeBuildCount = 0;
    float FindEmptyCannonRandom = 0.0f;
    int FindEmptyCannonCount = 0;
    float UpgradeCannonRandom = 0.0f;
    int UpgradeCannonCount = 0;
    float PursuitRandom = 0.0f;
    float PursuitTime = 0.0f;
    float PursuitCoolTime = 0.0f;
    float FindFoodRange = 30.0f;
    float FightRandom = 0.0f;
    int FightCount = 0;

    static PilotProfile FromRow(const DRPlayer& row);
    // The row of the loaded Player table; nullopt-like default (Id 0) when it is missing.
    static PilotProfile Load(int playerId);
};

}  // namespace arena
