#pragma once

#include <glm/vec3.hpp>

#include "actors/players/PlayerState.h"

namespace arena {

class PlayerEntityData;

// What the rivals' decision states act on. A rival's own body walks by its navigation agent; the autoplay pilot's
// body turns the same orders into joystick directions for the local player. The decisions never touch the player
// directly, so both make the same choices in the same situation.
class RivalBody {
public:
    virtual ~RivalBody() = default;

    // The decision values, the camp and the home point the decisions are made with.
    virtual const PlayerEntityData& Profile() const = 0;
    virtual glm::vec3 Position() const = 0;
    virtual int FoodsCount() const = 0;
    bool FoodIsEmpty() const { return FoodsCount() <= 0; }
    // Moved less than a hair since the last position sample.
    virtual bool Stuck() = 0;
    // Still walking a path it was given.
    virtual bool FollowingPath() const = 0;
    // The pursuit cool-down, counted down while deciding. [Units: s]
    virtual float& PursuitProtectTime() = 0;

    virtual void WalkTo(const glm::vec3& point) = 0;
    // Towards a site to feed: a local player's food goes into some sites only while it stands still there.
    virtual void WalkToSite(const glm::vec3& site) = 0;
    virtual void Freeze(bool stop) = 0;
    // One unit backwards, out of whatever holds it.
    virtual void StepBack() = 0;
    virtual void PlayAnim(PlayerState state) = 0;
};

}  // namespace arena
