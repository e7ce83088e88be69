/*
 * Looks up the "FirePoint" transform on entry and copies its position and rotation to the food
 * every frame; without one the food stays where it is.
 */
#include "actors/foods/FoodsFill.h"

#include "actors/foods/FoodsEntity.h"
#include "actors/foods/FoodsStateUtil.h"
#include "platform/scene/Transform.h"

namespace arena {

void FoodsFill::OnEnter(FoodsEntity*, Fsm* fsm) {
    _target = FoodsStateUtil::GetTransformData(*fsm, "FirePoint");
}

void FoodsFill::OnUpdate(FoodsEntity* owner, Fsm*, float) {
    if (_target == nullptr) {
        return;
    }
    owner->CachedTransform().SetPositionAndRotation(_target->Position(), _target->Rotation());
}

}  // namespace arena
