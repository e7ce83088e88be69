#pragma once

#include "actors/foods/FoodsArcFlight.h"
#include "actors/foods/FoodsFsm.h"

namespace platform {
class Transform;
}  // namespace platform

namespace arena {

// Flying onto the carrier's stack ("HandNode") along an arc; rides on the stack when the flight time is out.
class FoodsMoveBack : public FoodsFsmState {
public:
    static constexpr float MoveInterval = 0.5f;  // [Units: s]
    static constexpr float AngleSpeed = 360.0f;  // [Units: degrees/s]
    // The flight ends this long before its time. [Units: s]
    static constexpr float EndMargin = 0.1f;

    void OnEnter(FoodsEntity* owner, Fsm* fsm) override;
    void OnUpdate(FoodsEntity* owner, Fsm* fsm, float dt) override;

    const FoodsArcFlight& Flight() const { return _flight; }

private:
    platform::Transform* _handNode = nullptr;
    FoodsArcFlight _flight;
};

}  // namespace arena
