/*
 * Shows an effect for a limited time at a moving point. A show clears the state of the last one,
 * finds the followed entity by id and places the effect straight away; updates then add up the
 * time and either hide the effect or move it again.
 */
#include "entity/Effect.h"

#include "entity/EffectData.h"
#include "entry/GameEntry.h"
#include "platform/base/Log.h"
#include "platform/entity/EntityManager.h"
#include "platform/scene/Transform.h"

namespace arena {

void Effect::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    _effectData = GetEntityData<EffectData>();
    _cachedEntity.Reset();
    _elapseSeconds = 0.0f;
    if (_effectData == nullptr) {
        platform::Log::Error("Effect data is invalid.");
        return;
    }
    platform::EntityManager* manager = GameEntry::Entity;
    if (_effectData->TargetId != 0) {
        if (platform::EntityInstance* target = manager->GetEntity(_effectData->TargetId)) {
            _cachedEntity = LogicRef<Entity>::From(target->Logic());
            if (_effectData->Attrach && !_cachedEntity.IsNull()) {
                manager->AttachEntity(Id(), _effectData->TargetId);
            }
        }
    }
    // Entity::OnShow has just set the scale to 1, so the data's scale must be applied after it.
    CachedTransform().SetLocalScale(glm::vec3(_effectData->Scale));
    Follow();
}

void Effect::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Entity::OnUpdate(elapseSeconds, realElapseSeconds);
    if (_effectData == nullptr) {
        return;
    }
    _elapseSeconds += elapseSeconds;
    // With KeepTime 3, the update that brings the sum to 3 hides the effect without moving it.
    if (_elapseSeconds >= _effectData->KeepTime) {
        HideSelf();
        return;
    }
    Follow();
}

void Effect::Follow() {
    platform::Transform& transform = CachedTransform();
    if (Entity* followed = _cachedEntity.Get()) {
        transform.SetPosition(followed->CachedTransform().Position() + _effectData->Offset);
    }
    // Checked last, so its position overwrites the entity's.
    if (_effectData->Target != nullptr) {
        transform.SetPosition(_effectData->Target->Position() + _effectData->Offset);
    }
}

}  // namespace arena
