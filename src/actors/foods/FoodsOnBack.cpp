/*
 * Holds a carried food at its slot above the carrier's hand node. A blend weight grows with time,
 * so the food first eases towards the slot and is placed right on it once the weight reaches 1,
 * which also sets off a single scale punch. Leaving the state ends that punch and restores the
 * scale.
 */
#include "actors/foods/FoodsOnBack.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "actors/foods/FoodsEntity.h"
#include "actors/foods/FoodsStateUtil.h"
#include "entry/GameEntry.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"

namespace arena {

void FoodsOnBack::OnEnter(FoodsEntity*, Fsm* fsm) {
    _lerpTime = 0.1f;
    _inOnce = false;
    _handNode = FoodsStateUtil::GetTransformData(*fsm, "HandNode");
}

void FoodsOnBack::OnUpdate(FoodsEntity* owner, Fsm*, float dt) {
    // The weight grows by 10 per second. With frames of 0.02 s it goes 0.3, 0.5, 0.7, 0.9 and then
    // 1, where the clamp holds it.
    _lerpTime = std::clamp(_lerpTime + 10.0f * dt, 0.0f, 1.0f);
    if (_handNode == nullptr) {
        return;
    }
    platform::Transform& transform = owner->CachedTransform();
    if (!_inOnce && _lerpTime >= 1.0f) {
        _inOnce = true;
        platform::Transform* target = &transform;
        GameEntry::Tween
            ->Punch(
                owner, [target] { return target->LocalScale(); },
                [target](const glm::vec3& scale) { target->SetLocalScale(scale); }, glm::vec3(PunchScale), PunchTime,
                10, 1.0f)
            ->OnComplete([target] { target->SetLocalScale(glm::vec3(1.0f)); });
    }
    const glm::vec3 slot = _handNode->Position() + glm::vec3(0.0f, FoodsStateUtil::SlotHeight(*owner), 0.0f);
    transform.SetPositionAndRotation(glm::mix(transform.Position(), slot, _lerpTime),
                                     glm::slerp(transform.Rotation(), _handNode->Rotation(), _lerpTime));
}

void FoodsOnBack::OnExit(FoodsEntity* owner, Fsm*, bool) {
    owner->CachedTransform().SetLocalScale(glm::vec3(1.0f));
    // The punch was started with the food as its owner, so this stops it from writing the scale in
    // the next state.
    GameEntry::Tween->Kill(owner);
}

}  // namespace arena
