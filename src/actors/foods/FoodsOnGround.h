#pragma once

#include "actors/foods/FoodsFsm.h"

namespace arena {

// Landed after a fall: back in the free list at once, collectable one second later.
class FoodsOnGround : public FoodsFsmState {
public:
    static constexpr float CollideDelay = 1.0f;  // [Units: s]

    void OnEnter(FoodsEntity* owner, Fsm* fsm) override;
    void OnUpdate(FoodsEntity* owner, Fsm* fsm, float dt) override;
    void OnExit(FoodsEntity* owner, Fsm* fsm, bool isShutdown) override;

private:
    float _checkTimeAdd = 0.0f;
    float _collideTimeAdd = 0.0f;
    bool _collideOn = false;
};

}  // namespace arena
