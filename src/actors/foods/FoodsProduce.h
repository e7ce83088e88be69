#pragma once

#include "actors/foods/FoodsFsm.h"

namespace arena {

// Lying free after being produced: collectable, and gone when it finds itself off the walkable ground.
class FoodsProduce : public FoodsFsmState {
public:
    void OnEnter(FoodsEntity* owner, Fsm* fsm) override;
    void OnUpdate(FoodsEntity* owner, Fsm* fsm, float dt) override;
    void OnExit(FoodsEntity* owner, Fsm* fsm, bool isShutdown) override;

private:
    float _checkTimeAdd = 0.0f;
};

}  // namespace arena
