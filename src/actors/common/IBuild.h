#pragma once

#include "types/CampType.h"
#include "types/GameTypes.h"

namespace platform {
class Transform;
}  // namespace platform

namespace arena {

class PlayerEntity;
class FoodsEntity;

// A site that takes food from players: a dinosaur tower or a crossbow.
class IBuild {
public:
    virtual ~IBuild() = default;
    virtual bool HasRender() = 0;
    virtual void CachedPlayer(PlayerEntity* player) = 0;
    virtual bool CanBuild() = 0;
    // True when a delivered food is consumed on arrival instead of staying on the site.
    virtual bool HideCollider() = 0;
    virtual platform::Transform* GetTarget() = 0;
    virtual void ChangeBuildCount(int count, CampType campType) = 0;
    virtual platform::Transform* HandNode() = 0;
    virtual void AddFoodsEntity(FoodsEntity* food) = 0;
    virtual BuildType GetBuildType() = 0;
    virtual int GetPower() = 0;
};

}  // namespace arena
