#pragma once

#include "actors/foods/FoodsFsm.h"

namespace platform {
class Transform;
}  // namespace platform

namespace arena {

// Riding in the carrier's stack: settles into its slot within a few frames, then follows it exactly.
class FoodsOnBack : public FoodsFsmState {
public:
    static constexpr float PunchScale = 0.2f;
    static constexpr float PunchTime = 0.2f;  // [Units: s]

    void OnEnter(FoodsEntity* owner, Fsm* fsm) override;
    void OnUpdate(FoodsEntity* owner, Fsm* fsm, float dt) override;
    void OnExit(FoodsEntity* owner, Fsm* fsm, bool isShutdown) override;

private:
    platform::Transform* _handNode = nullptr;
    float _lerpTime = 0.1f;
    bool _inOnce = false;
};

}  // namespace arena
