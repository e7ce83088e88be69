/*
 * Runs one buff from show to hide. OnShow attaches the entity to its target and applies the effect
 * there; a timed buff is then handed to the target's BuffManager. OnUpdate counts BuffTime down,
 * blinks the visual near the end when HideTips is set, and hides the entity at zero. OnHide takes
 * a registered buff back out of the manager, which undoes the effect.
 */
#include "actors/foods/BuffEntity.h"

#include <glm/gtc/quaternion.hpp>
#include "actors/foods/BuffManager.h"

#include "actors/foods/IFoodsCarrier.h"
#include "entity/BuffEntityData.h"
#include "entity/EntityExtension.h"
#include "entry/GameEntry.h"
#include "platform/entity/EntityManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace arena {

namespace {

constexpr float kTimeSlack = 1e-4f;  // [Units: s]

}  // namespace

IFoodsCarrier* BuffEntity::Owner() const {
    return _owner.Get();
}

bool BuffEntity::IsVisualShown() const {
    return _childTransform != nullptr && _childTransform->GetGameObject().ActiveSelf();
}

void BuffEntity::SetVisual(bool show) {
    if (_childTransform != nullptr) {
        _childTransform->GetGameObject().SetActive(show);
    }
}

void BuffEntity::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    _owner.Reset();
    _registered = false;
    _showTips = true;
    _tipsIntevalAdd = _tipsInteval;
    _childTransform = CachedTransform().GetChild(0);
    SetVisual(true);
    Data = GetEntityData<BuffEntityData>();
    platform::EntityManager* entities = GameEntry::Entity;
    IFoodsCarrier* target = nullptr;
    if (Data != nullptr && entities != nullptr) {
        target = dynamic_cast<IFoodsCarrier*>(EntityExtension::GetGameEntity(*entities, Data->TargetId));
    }
    // The target may be gone or be no carrier; the buff hides before anything was applied, so
    // nothing needs undoing.
    if (target == nullptr) {
        HideSelf();
        return;
    }
    entities->AttachEntity(Id(), Data->TargetId);
    CachedTransform().SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    _owner = LogicRef<IFoodsCarrier>::From(target);

    target->InitBuffData(Data->BuffType, Data->CaculateCount);
    // An instant buff stays out of the manager, so hiding it does not undo its effect.
    if (Data->BuffTime <= 0.0f) {
        Data->BuffTime = InstantShowTime;
        return;
    }
    if (target->CarrierBuffManager() != nullptr) {
        // Set before AddBuff because merging there may hide this buff at once, and OnHide reads
        // the flag.
        _registered = true;
        target->CarrierBuffManager()->AddBuff(this);
    }
}

void BuffEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Entity::OnUpdate(elapseSeconds, realElapseSeconds);
    if (Data == nullptr) {
        return;
    }
    Data->BuffTime -= elapseSeconds;
    if (Data->BuffTime <= 0.0f) {
        HideSelf();
        return;
    }
    if (!Data->HideTips) {
        return;
    }
    if (Data->BuffTime > _showTipsTime) {
        // Primed so the blinking starts on the first frame of the last seconds.
        _showTips = true;
        _tipsIntevalAdd = _tipsInteval;
        SetVisual(true);
        return;
    }
    // The counter already stands at 0.2 when the last seconds begin, so the first frame hides the
    // visual; after that it flips about every 0.2 s.
    _tipsIntevalAdd += elapseSeconds;
    // Summed frame times fall a hair short of the interval; without the slack a blink would slip a frame.
    if (_tipsIntevalAdd >= _tipsInteval - kTimeSlack) {
        _tipsIntevalAdd = 0.0f;
        _showTips = !_showTips;
        SetVisual(_showTips);
    }
}

void BuffEntity::OnHide(bool isShutdown, const std::any& userData) {
    if (_registered) {
        if (IFoodsCarrier* owner = _owner.Get(); owner != nullptr && owner->CarrierBuffManager() != nullptr) {
            // RemoveBuff reads Data->BuffType, so the buff must leave the manager before Data is
            // cleared.
            owner->CarrierBuffManager()->RemoveBuff(this);
        }
    }
    _registered = false;
    SetVisual(true);
    _owner.Reset();
    Data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

}  // namespace arena
