/*
 * Registers the food with its site on entry and then keeps it at its slot above the site's hand
 * node. Updates compare change stamps and slot height with those of the last placement and skip
 * the transform write when nothing differs. A food without a shown site goes over to falling
 * instead.
 */
#include "actors/foods/FoodsOnBuild.h"

#include "actors/common/IBuild.h"
#include "actors/foods/FoodsEntity.h"
#include "actors/foods/FoodsStateUtil.h"
#include "platform/scene/Transform.h"

namespace arena {

void FoodsOnBuild::OnEnter(FoodsEntity* owner, Fsm* fsm) {
    _handNode = nullptr;
    // Zero stamps mean nothing is placed yet, which forces a placement on the first update after
    // each entry.
    _placedNodeStamp = 0;
    _placedOwnStamp = 0;
    IBuild* build = FoodsStateUtil::GetBuildData(*fsm, "Ibuild");
    if (build == nullptr || !build->HasRender()) {
        ChangeState(fsm, FoodsState::FoodsFall);
        return;
    }
    _handNode = build->HandNode();
    build->AddFoodsEntity(owner);
}

void FoodsOnBuild::OnUpdate(FoodsEntity* owner, Fsm*, float) {
    if (_handNode == nullptr) {
        return;
    }
    platform::Transform& transform = owner->CachedTransform();
    const float height = FoodsStateUtil::SlotHeight(*owner);
    if (_placedNodeStamp != 0 && _handNode->ChangeStamp() == _placedNodeStamp &&
        transform.ChangeStamp() == _placedOwnStamp && height == _placedHeight) {
        return;
    }
    transform.SetPositionAndRotation(
        _handNode->Position() + glm::vec3(0.0f, height, 0.0f),
        platform::Transform::EulerToQuat(_handNode->EulerAngles() + glm::vec3(0.0f, 90.0f, 0.0f)));
    // Both stamps are read after the write, so the food's own placement is not taken for an
    // outside move on the next update.
    _placedNodeStamp = _handNode->ChangeStamp();
    _placedOwnStamp = transform.ChangeStamp();
    _placedHeight = height;
}

}  // namespace arena
