/*
 * Runs a pickup's time on the ground through scale tweens. Showing it starts the growth, updates
 * count down the keep time in its spawn data, and at zero a shrink begins whose completion hides
 * the entity. A player taking it skips the shrink. The tweens belong to the entity, which lets
 * OnHide stop them together.
 */
#include "actors/foods/PropEntity.h"

#include "entity/PropEntityData.h"
#include "entry/GameEntry.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"

namespace arena {

namespace {

// Starts from the scale the prop has at the moment; an empty done leaves the tween without a
// completion call.
void TweenScale(PropEntity& prop, float to, std::function<void()> done) {
    platform::Transform* transform = &prop.CachedTransform();
    auto tween = GameEntry::Tween->To<glm::vec3>(
        &prop, [transform] { return transform->LocalScale(); },
        [transform](const glm::vec3& scale) { transform->SetLocalScale(scale); }, glm::vec3(to), PropEntity::ScaleTime);
    tween->SetEase(platform::Ease::InOutQuint);
    if (done) {
        tween->OnComplete(std::move(done));
    }
}

}  // namespace

int PropEntity::GetPropId() {
    return Data != nullptr ? Data->PropTypeId : 0;
}

void PropEntity::ColliderFadeBack() {
    HideSelf();
}

void PropEntity::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    Data = GetEntityData<PropEntityData>();
    _hide = false;
    CachedTransform().SetLocalScale(glm::vec3(HiddenScale));
    TweenScale(*this, 1.0f, {});
}

void PropEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Entity::OnUpdate(elapseSeconds, realElapseSeconds);
    if (Data == nullptr || _hide) {
        return;
    }
    Data->EmptyKeepTime -= elapseSeconds;
    if (Data->EmptyKeepTime <= 0.0f) {
        // The keep time stays at or below zero from here on, so without this flag each later frame
        // would start another shrink.
        _hide = true;
        TweenScale(*this, HiddenScale, [this] { HideSelf(); });
    }
}

void PropEntity::OnHide(bool isShutdown, const std::any& userData) {
    // Killed rather than paused: a paused shrink would still hide the next use of this pooled instance.
    GameEntry::Tween->Kill(this);
    Data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

}  // namespace arena
