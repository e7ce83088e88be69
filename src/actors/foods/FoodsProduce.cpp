/*
 * Keeps a produced food collidable on the Foods layer while the state lasts, and tests its ground
 * at a fixed interval.
 */
#include "actors/foods/FoodsProduce.h"

#include "actors/foods/FoodsEntity.h"
#include "actors/foods/FoodsStateUtil.h"
#include "platform/physics/PhysicsLayers.h"

namespace arena {

void FoodsProduce::OnEnter(FoodsEntity* owner, Fsm*) {
    owner->EnableCollide(true);
    owner->SetLayer(platform::PhysicsLayers::Foods);
    // The first check comes at once.
    _checkTimeAdd = FoodsStateUtil::GroundCheckInterval;
}

void FoodsProduce::OnUpdate(FoodsEntity* owner, Fsm*, float dt) {
    _checkTimeAdd += dt;
    // Entry preloads the timer with 2 s, so the first update passes this test and later checks
    // follow about 2 s apart.
    if (_checkTimeAdd >= FoodsStateUtil::GroundCheckInterval) {
        _checkTimeAdd = 0.0f;
        FoodsStateUtil::HideWhenOffGround(*owner);
    }
}

void FoodsProduce::OnExit(FoodsEntity* owner, Fsm*, bool) {
    owner->EnableCollide(false);
}

}  // namespace arena
