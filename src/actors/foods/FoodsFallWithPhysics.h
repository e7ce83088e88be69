#pragma once

#include "actors/foods/FoodsFsm.h"
#include "types/CampType.h"

namespace arena {

// A dropped food tumbling to the ground on a rigid body. Foods higher in the stack spin and fly farther. A food
// of the local player's camp lies free again where it lands; any other is replaced by a fresh free food.
class FoodsFallWithPhysics : public FoodsFsmState {
public:
    static constexpr float FallTime = 8.0f;      // longest fall [Units: s]
    static constexpr float LandHeight = 0.5f;    // at or below this world height the food has landed [Units: m]
    static constexpr float BodyMass = 100.0f;    // [Units: kg]
    static constexpr float PushPerIndex = 0.1f;  // [Units: m/s per stack index]

    void OnEnter(FoodsEntity* owner, Fsm* fsm) override;
    void OnUpdate(FoodsEntity* owner, Fsm* fsm, float dt) override;
    void OnExit(FoodsEntity* owner, Fsm* fsm, bool isShutdown) override;

    float FallTimeLeft() const { return _fallTime; }

private:
    void EndFall(FoodsEntity* owner, Fsm* fsm);

    float _fallTime = FallTime;
    CampType _oldCampType = CampType::Public;
};

}  // namespace arena
