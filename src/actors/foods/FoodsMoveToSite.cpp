/*
 * Flies a food through the air to a build site and hands it over when the flight time is out.
 * Entering the state looks up the site and starts the arc; each update then asks for the target
 * again, counts the time down and either arrives or moves the food one step. Subclasses decide
 * through Arrive what becomes of the food.
 */
#include "actors/foods/FoodsMoveToSite.h"

#include <glm/gtc/quaternion.hpp>

#include "actors/common/IBuild.h"
#include "actors/foods/FoodsEntity.h"
#include "actors/foods/FoodsStateUtil.h"
#include "entry/GameEntry.h"
#include "platform/scene/Transform.h"

namespace arena {

void FoodsMoveToSite::OnEnter(FoodsEntity* owner, Fsm* fsm) {
    _build = FoodsStateUtil::GetBuildData(*fsm, "Ibuild");
    const float interval = GameEntry::Tuning->*_tuning.Interval;
    _target = _build != nullptr ? _build->GetTarget() : nullptr;
    // The angle speed covers half a turn in the flight time: an interval of 0.5 s gives 360
    // degrees per second.
    _flight.Begin(owner->CachedTransform(), interval, 180.0f / interval, MoveRange);
}

void FoodsMoveToSite::OnUpdate(FoodsEntity* owner, Fsm* fsm, float dt) {
    // Asked every frame: a site that lost its target while the food was in the air eats nothing.
    _target = _build != nullptr ? _build->GetTarget() : nullptr;
    if (_target == nullptr) {
        owner->HideSelf();
        return;
    }
    _flight._moveInterval -= dt;
    if (_flight._moveInterval <= _tuning.EndInterval) {
        // Counted before Arrive, which may hide the food or change its state.
        _build->ChangeBuildCount(1, owner->GetCampType());
        Arrive(owner, fsm);
        return;
    }
    platform::Transform& transform = owner->CachedTransform();
    const glm::vec3 aim = _target->Position() - glm::vec3(0.0f, _tuning.TargetDrop, 0.0f);
    _flight.Step(transform, aim, dt);
    const glm::quat goal =
        _target->Rotation() * platform::Transform::EulerToQuat(glm::vec3(0.0f, _tuning.RotationYaw, 0.0f));
    transform.SetRotation(glm::slerp(transform.Rotation(), goal, _tuning.RotationLerp));
}

}  // namespace arena
