#pragma once

#include "actors/foods/FoodsArcFlight.h"
#include "actors/foods/FoodsFsm.h"
#include "core/ConfigKeys.h"

namespace platform {
class Transform;
}  // namespace platform

namespace arena {

class IBuild;

// A food flying from a carrier into a site ("Ibuild") along half a sine over the configured flight time.
// FoodsMoveBuild stores it on the site, FooosMoveTarget feeds it to a tower.
class FoodsMoveToSite : public FoodsFsmState {
public:
    static constexpr float MoveRange = 2.0f;  // [Units: m]

    void OnEnter(FoodsEntity* owner, Fsm* fsm) override;
    void OnUpdate(FoodsEntity* owner, Fsm* fsm, float dt) override;

    const FoodsArcFlight& Flight() const { return _flight; }

protected:
    struct Tuning {
        float ConfigValues::*Interval;  // the flight time [Units: s]
        float EndInterval;              // the flight ends at or below this time left [Units: s]
        float TargetDrop;               // the aim lies this far below the target transform [Units: m]
        float RotationLerp;
        float RotationYaw;  // [Units: degrees]
    };
    explicit FoodsMoveToSite(const Tuning& tuning) : _tuning(tuning) {}
    // The flight is over: the site has counted the food.
    virtual void Arrive(FoodsEntity* owner, Fsm* fsm) = 0;

    IBuild* _build = nullptr;

private:
    Tuning _tuning;
    platform::Transform* _target = nullptr;
    FoodsArcFlight _flight;
};

}  // namespace arena
