/*
 * Turns a carried food into a solid physics body on entry, waits for it to land or time out, and
 * strips the physics off again on exit. The camp is saved and then overwritten with Public on
 * entry, so EndFall decides by the saved value. A Camp1 food stays the same entity and changes to
 * FoodsOnGround; for other camps the entity is hidden and a new free food is created at the
 * landing point.
 */
#include "actors/foods/FoodsFallWithPhysics.h"

#include "actors/foods/FoodsEntity.h"
#include "actors/foods/FoodsLogic.h"
#include "actors/foods/FoodsManager.h"
#include "entity/MathUtility.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Rigidbody.h"
#include "platform/scene/Transform.h"

namespace arena {

void FoodsFallWithPhysics::OnEnter(FoodsEntity* owner, Fsm*) {
    // State objects are reused for later falls, so the timer is reset here and not only by its
    // initializer.
    _fallTime = FallTime;
    _oldCampType = owner->GetCampType();
    owner->SetCampType(CampType::Public);
    if (platform::Collider* collider = owner->GetCollider()) {
        collider->SetIsTrigger(false);
        collider->SetEnabled(true);
    }
    platform::GameObject& object = owner->GetGameObject();
    platform::Rigidbody* body = object.GetComponent<platform::Rigidbody>();
    if (body == nullptr) {
        body = &object.AddComponent<platform::Rigidbody>();
    }
    body->Mass = BodyMass;
    owner->SetLayer(platform::PhysicsLayers::SimulatedPhysics);

    // SortIndex scales both kicks: index 10 gives a spin of 10 about the chosen axis and a push of
    // 10 * 0.1 = 1 m/s along Forward. VelocityChange leaves BodyMass out of the result. Index 0,
    // or no record, gives a plain drop.
    const FoodsLogic* logic = owner->Logic();
    const float index = logic != nullptr ? static_cast<float>(logic->SortIndex) : 0.0f;
    const platform::Transform& transform = owner->CachedTransform();
    const glm::vec3 axis = MathUtility::Random(0.0f, 1.0f) > 0.5f ? transform.Forward() : transform.Right();
    body->AddTorque(axis * index, platform::ForceMode::VelocityChange);
    body->AddForce(transform.Forward() * index * PushPerIndex, platform::ForceMode::VelocityChange);
}

void FoodsFallWithPhysics::OnUpdate(FoodsEntity* owner, Fsm* fsm, float dt) {
    // The timer runs only above LandHeight. A food resting on something at y = 2 is woken each
    // frame and ends its fall after 8 s where it is.
    if (owner->CachedTransform().Position().y > LandHeight) {
        if (auto* body = owner->GetGameObject().GetComponent<platform::Rigidbody>()) {
            body->WakeUp();
        }
        _fallTime -= dt;
        if (_fallTime > 0.0f) {
            return;
        }
    }
    EndFall(owner, fsm);
}

void FoodsFallWithPhysics::EndFall(FoodsEntity* owner, Fsm* fsm) {
    if (_oldCampType == CampType::Camp1) {
        ChangeState(fsm, FoodsState::FoodsOnGround);
        return;
    }
    // The position is read before HideSelf, while the entity is still in place. Create only makes
    // the record and shows it; AddFoodLogic is what puts it in the free list.
    const glm::vec3 landed = owner->CachedTransform().Position();
    owner->HideSelf();
    FoodsManager::Instance().AddFoodLogic(FoodsLogic::Create(landed));
}

// Undoes the physics set-up of OnEnter, but not the camp: the food stays Public. The body is
// destroyed at once, so the simulation no longer moves the food when another state places it.
void FoodsFallWithPhysics::OnExit(FoodsEntity* owner, Fsm*, bool) {
    owner->SetLayer(platform::PhysicsLayers::Foods);
    if (platform::Collider* collider = owner->GetCollider()) {
        collider->SetEnabled(false);
        collider->SetIsTrigger(true);
    }
    if (auto* body = owner->GetGameObject().GetComponent<platform::Rigidbody>()) {
        platform::GameObject::DestroyImmediate(body);
    }
}

}  // namespace arena
