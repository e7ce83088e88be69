/*
 * Runs two timers for a landed food: one repeats the ground check, the other switches the collider
 * on once after a delay. The food joins the manager's list on entry, before it can be collided
 * with, and the collider is off again on exit.
 */
#include "actors/foods/FoodsOnGround.h"

#include "actors/foods/FoodsEntity.h"
#include "actors/foods/FoodsLogic.h"
#include "actors/foods/FoodsManager.h"
#include "actors/foods/FoodsStateUtil.h"

namespace arena {

void FoodsOnGround::OnEnter(FoodsEntity* owner, Fsm*) {
    _checkTimeAdd = 0.0f;
    _collideTimeAdd = 0.0f;
    _collideOn = false;
    owner->EnableCollide(false);
    // A food that landed off the ground is already hidden here, so returning keeps it out of the
    // free list.
    if (FoodsStateUtil::HideWhenOffGround(*owner)) {
        return;
    }
    FoodsManager::Instance().AddFoodLogic(owner->Logic());
}

void FoodsOnGround::OnUpdate(FoodsEntity* owner, Fsm*, float dt) {
    _checkTimeAdd += dt;
    if (_checkTimeAdd >= FoodsStateUtil::GroundCheckInterval) {
        _checkTimeAdd = 0.0f;
        if (FoodsStateUtil::HideWhenOffGround(*owner)) {
            // Skips the collider step, which would otherwise make a food that was just hidden
            // collidable.
            return;
        }
    }
    if (!_collideOn) {
        _collideTimeAdd += dt;
        if (_collideTimeAdd >= CollideDelay) {
            _collideOn = true;
            owner->EnableCollide(true);
        }
    }
}

void FoodsOnGround::OnExit(FoodsEntity* owner, Fsm*, bool) {
    owner->EnableCollide(false);
}

}  // namespace arena
