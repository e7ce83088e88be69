#pragma once

#include "actors/foods/FoodsFsm.h"

namespace platform {
class Transform;
}  // namespace platform

namespace arena {

// Loaded into a crossbow: rides on its launch point ("FirePoint").
class FoodsFill : public FoodsFsmState {
public:
    void OnEnter(FoodsEntity* owner, Fsm* fsm) override;
    void OnUpdate(FoodsEntity* owner, Fsm* fsm, float dt) override;

private:
    platform::Transform* _target = nullptr;
};

}  // namespace arena
