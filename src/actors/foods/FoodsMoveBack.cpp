/*
 * Flies a food to its slot in the carrier's stack and then changes to FoodsOnBack.
 */
#include "actors/foods/FoodsMoveBack.h"

#include <glm/gtc/quaternion.hpp>

#include "actors/foods/FoodsEntity.h"
#include "actors/foods/FoodsLogic.h"
#include "actors/foods/FoodsStateUtil.h"
#include "platform/scene/Transform.h"

namespace arena {

void FoodsMoveBack::OnEnter(FoodsEntity* owner, Fsm* fsm) {
    _handNode = FoodsStateUtil::GetTransformData(*fsm, "HandNode");
    const FoodsLogic* logic = owner->Logic();
    // Higher slots get a larger range: height 0.5 at index 4 gives 2 + 2 = 4.
    const float range = (logic != nullptr ? logic->HandHeight() : 0.0f) + 2.0f;
    _flight.Begin(owner->CachedTransform(), MoveInterval, AngleSpeed, range);
}

void FoodsMoveBack::OnUpdate(FoodsEntity* owner, Fsm* fsm, float dt) {
    // Without a hand node the countdown stands still too, so the food stays in this state.
    if (_handNode == nullptr) {
        return;
    }
    _flight._moveInterval -= dt;
    if (_flight._moveInterval <= EndMargin) {
        ChangeState(fsm, FoodsState::FoodsOnBack);
        return;
    }
    platform::Transform& transform = owner->CachedTransform();
    // The slot is recomputed each frame, so the flight follows a moving carrier.
    const glm::vec3 slot = _handNode->Position() + glm::vec3(0.0f, FoodsStateUtil::SlotHeight(*owner), 0.0f);
    _flight.Step(transform, slot, dt);
    // Closes a tenth of the remaining turn per frame, whatever dt is.
    transform.SetRotation(glm::slerp(transform.Rotation(), _handNode->Rotation(), 0.1f));
}

}  // namespace arena
