/*
 * Flies a fired food along a parabola to a tower and lowers the tower's count on arrival. OnEnter
 * reads the tower and power from the machine's data and solves the launch values, so both must be
 * set before this state is entered. OnUpdate places the food by elapsed time and, once the flight
 * time is reached, shows the effect, applies the hit and hides the food. If the tower goes first,
 * the food hides without a hit.
 */
#include "actors/foods/FoodsAttrackTarget.h"

#include <cmath>
#include <memory>

#include <glm/geometric.hpp>

#include "actors/builds/DinoBuildComponent.h"
#include "actors/foods/FoodsEntity.h"
#include "entity/EffectData.h"
#include "entity/EntityExtension.h"
#include "entry/GameEntry.h"
#include "platform/scene/Transform.h"

namespace arena {

namespace {

DinoBuildComponent* TowerData(FoodsFsmBase& fsm) {
    if (DinoBuildComponent** tower = fsm.GetData<DinoBuildComponent*>("Tower")) {
        return *tower;
    }
    return nullptr;
}

platform::Transform* AimOf(DinoBuildComponent* tower) {
    return tower != nullptr && !tower->IsDestroyed() ? tower->GetTarget() : nullptr;
}

}  // namespace

void FoodsAttrackTarget::OnEnter(FoodsEntity* owner, Fsm* fsm) {
    owner->ShowArrowGasFx(true);
    _elapsed = 0.0f;
    _tower = TowerData(*fsm);
    const int* power = fsm->GetData<int>("BulletPower");
    _power = power != nullptr ? *power : 0;
    const platform::Transform* aimNode = AimOf(_tower);
    if (aimNode == nullptr) {
        owner->HideSelf();
        return;
    }
    // The aim is fixed at launch; a target that moves later is not followed.
    const glm::vec3 aim = aimNode->Position();
    _start = owner->CachedTransform().Position();
    const float t = FlightTime;
    // Solves dy = v*t - g*t*t/2 for g: a target at launch height gives 2 * (0 - 20) / 4, so 10
    // after abs; one 4 m higher gives 8.
    _gravity = std::abs(2.0f * (aim.y - _start.y - _jumpSpeed * t) / (t * t));
    _velocity = glm::vec3((aim.x - _start.x) / t, _jumpSpeed, (aim.z - _start.z) / t);
}

void FoodsAttrackTarget::OnUpdate(FoodsEntity* owner, Fsm*, float dt) {
    if (AimOf(_tower) == nullptr) {
        owner->HideSelf();
        return;
    }
    _elapsed += dt;
    // Capped so that a long last frame lands on the aim instead of past it.
    const float t = std::min(_elapsed, FlightTime);
    // Placed on the exact parabola rather than stepped, so the landing point does not drift with the frame rate.
    const glm::vec3 velocity(_velocity.x, _velocity.y - _gravity * t, _velocity.z);
    platform::Transform& transform = owner->CachedTransform();
    transform.SetPosition(_start +
                          glm::vec3(_velocity.x * t, _velocity.y * t - 0.5f * _gravity * t * t, _velocity.z * t));
    if (glm::length(velocity) > 0.0f) {
        transform.LookAt(transform.Position() + velocity);
    }
    if (_elapsed < FlightTime) {
        return;
    }
    auto effect = std::make_shared<EffectData>(FoodsEntity::AttrackEffectId);
    effect->SetPosition(transform.Position());
    EntityExtension::ShowEffect(*GameEntry::Entity, std::move(effect));
    _tower->ChangeBuildCount(-_power);
    owner->HideSelf();
}

void FoodsAttrackTarget::OnExit(FoodsEntity* owner, Fsm*, bool) {
    owner->ShowArrowGasFx(false);
}

}  // namespace arena
