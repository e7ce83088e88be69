#pragma once

#include <string>
#include <utility>

#include "entity/EntityData.h"
#include "types/CampType.h"
#include "types/GameTypes.h"

namespace platform {
class Transform;
}  // namespace platform

namespace arena {

// A player of a match. The ...Random values weight a computer player's choices (a uniform draw below the value
// passes), the ...Count values bound them, the ...Time values are seconds.
class PlayerEntityData : public EntityData {
public:
    using EntityData::EntityData;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    int EntityID = 0;  // skin id of the player model
    arena::CampType CampType{};
    arena::PlayerType PlayerType{};
    int CapID = 0;  // helmet skin id, 0 none
    int Hp = 0;
    float MoveSpeed = 0.0f;
    float IdleTime = 0.0f;
    float AttrackTime = 0.0f;
    float BeAttractTime = 0.0f;
    float FindPropRandom = 0.0f;
    float BuildOrCannonRandom = 0.0f;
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
    float FindFoodRange = 0.0f;
    float FightRandom = 0.0f;
    int FightCount = 0;
    float EscapeRandom = 0.0f;
    float EscapeRange = 0.0f;
    float EscapeTime = 0.0f;
    int AutoAdd = 0;
    int RefreshPlayerDataTime = 0;
    int RefreshPlayerDataID = 0;
    float FindPlayerInterval = 0.0f;
    platform::Transform* Parent = nullptr;

private:
    std::string m_Name;
};

}  // namespace arena
