/*
 * Moves an invisible capsule along with a player and passes the food it touches to that player.
 * OnShow takes the owner from the entity data, registers the sensor with it and sets the capsule's
 * radius. OnUpdate copies the owner's position each frame, and OnTriggerEnter forwards food while
 * the game state is Start. OnHide undoes the registration.
 */
#include "actors/foods/CollectEntity.h"

#include <glm/gtc/quaternion.hpp>
#include "actors/common/ActorLookup.h"
#include "actors/common/IFood.h"

#include "actors/foods/IFoodsCarrier.h"
#include "analytics/ABTestHelper.h"
#include "entity/CollectEntityData.h"
#include "entry/GameEntry.h"
#include "entry/IGameFlow.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "types/GameTypes.h"

namespace arena {

IFoodsCarrier* CollectEntity::Owner() const {
    return _owner.Get();
}

// Only the collider changes; CollectRange keeps the normal radius, so a caller can go back to it.
// Going from radius 1 to 2 raises a height of 3 to 4, and shrinking again leaves it at 4.
void CollectEntity::SetCollectRadius(float radius) {
    if (CapsuleCollider != nullptr) {
        CapsuleCollider->SetRadius(radius);
        // A capsule is at least as tall as it is wide.
        if (CapsuleCollider->Height() < 2.0f * radius) {
            CapsuleCollider->SetHeight(2.0f * radius);
        }
    }
}

float CollectEntity::GetCollectRadius() const {
    return CapsuleCollider != nullptr ? CapsuleCollider->Radius() : 0.0f;
}

void CollectEntity::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    Data = GetEntityData<CollectEntityData>();
    _owner = Data != nullptr ? Data->Owner : LogicRef<IFoodsCarrier>();
    IFoodsCarrier* owner = _owner.Get();
    if (owner == nullptr) {
        HideSelf();
        return;
    }
    owner->SetCollect(this);
    CapsuleCollider = nullptr;
    for (platform::Collider* collider : GetGameObject().GetComponentsInChildren<platform::Collider>(true)) {
        // The first capsule found is taken; without one CapsuleCollider stays null, and the radius
        // calls do nothing or return 0.
        if (collider->Shape() == platform::ColliderShape::Capsule) {
            CapsuleCollider = collider;
            break;
        }
    }
    CollectRange = ABTestHelper::Instance().ABTest_CollectionRange() ? 1.0f : 2.0f;
    SetCollectRadius(CollectRange);
    CachedTransform().SetPosition(owner->CarrierPosition());
}

void CollectEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Entity::OnUpdate(elapseSeconds, realElapseSeconds);
    if (IFoodsCarrier* owner = _owner.Get()) {
        CachedTransform().SetPosition(owner->CarrierPosition());
    }
}

void CollectEntity::OnTriggerEnter(platform::Collider& other) {
    if (!Available() || GameEntry::GameFlow == nullptr || GameEntry::GameFlow->GetState() != GameState::Start) {
        return;
    }
    IFoodsCarrier* owner = _owner.Get();
    // The collider may sit on a child of the food, so parents are searched too.
    IFood* food = FindOnSelfOrParent<IFood>(other);
    if (owner == nullptr || food == nullptr) {
        return;
    }
    if (FoodsEntity* entity = food->GetFoodsEntity()) {
        owner->ColliderWithFood(entity);
    }
}

void CollectEntity::OnHide(bool isShutdown, const std::any& userData) {
    // The owner may already hold a newer sensor, which must not be cleared.
    if (IFoodsCarrier* owner = _owner.Get(); owner != nullptr && owner->GetCollect() == this) {
        owner->SetCollect(nullptr);
    }
    _owner.Reset();
    Data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

}  // namespace arena
