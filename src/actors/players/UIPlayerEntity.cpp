/*
 * Shows a player model that spins on appearing and wears at most one helmet, which is a separate
 * child entity. OnInit looks up the components once, while OnShow takes the data, equips its
 * helmet and starts the spin. OnHide undoes this, so the same object can be shown again.
 */
#include "actors/players/UIPlayerEntity.h"

#include <memory>

#include "entity/EntityExtension.h"
#include "entity/EntityGroups.h"
#include "entity/EntityLogicTypes.h"
#include "entity/HelmetEntityData.h"
#include "entity/UIPlayerEntityData.h"
#include "entry/GameEntry.h"
#include "platform/entity/EntityManager.h"
#include "platform/scene/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Rigidbody.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"

namespace arena {

void UIPlayerEntity::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    _rb = GetGameObject().GetComponentInChildren<platform::Rigidbody>(true);
    _cachedAnimator = GetGameObject().GetComponentInChildren<platform::Animator>(true);
}

void UIPlayerEntity::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    Data = GetEntityData<UIPlayerEntityData>();
    if (_cachedAnimator != nullptr) {
        // Holds the model in a still pose; OnHide sets the speed back to 1.
        _cachedAnimator->Speed = 0.0f;
    }
    Cappoint = CachedTransform().Find("Cappoint");
    if (Data == nullptr) {
        return;
    }
    EquipHelmet(Data->HelmetId);
    platform::Transform* transform = &CachedTransform();
    // The running angle is kept apart from the transform, since a rotation cannot tell 720 degrees
    // from 0. Both lambdas share it and outlive this call. 720 is two full turns, so the model
    // ends at angle 0, where it began.
    auto spin = std::make_shared<float>(0.0f);
    GameEntry::Tween
        ->To<float>(
            transform, [spin] { return *spin; },
            [spin, transform](const float& value) {
                *spin = value;
                transform->SetLocalEulerAngles(glm::vec3(0.0f, value, 0.0f));
            },
            720.0f, SpinDuration)
        ->SetEase(platform::Ease::Linear);
}

void UIPlayerEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Entity::OnUpdate(elapseSeconds, realElapseSeconds);
    if (Data != nullptr && Data->Parent != nullptr) {
        CachedTransform().SetRotation(Data->Parent->Rotation());
    }
}

void UIPlayerEntity::HideChildEntities() {
    for (platform::EntityInstance* child : GameEntry::Entity->GetChildEntities(Id())) {
        GameEntry::Entity->HideEntity(*child);
    }
}

// The old helmet goes first, so two never overlap. NoHelmetId is turned into 0 before it is
// stored: 12000 is saved as 0 and the method stops there, leaving the head bare.
void UIPlayerEntity::EquipHelmet(int itemId) {
    HideChildEntities();
    if (itemId == NoHelmetId) {
        itemId = 0;
    }
    if (Data != nullptr) {
        Data->HelmetId = itemId;
    }
    if (itemId <= 0) {
        return;
    }
    auto helmet = std::make_shared<HelmetEntityData>(EntityExtension::GenerateSerialId(), itemId);
    helmet->Parent = LogicRef<UIPlayerEntity>::From(this);
    // Without a "Cappoint" node the helmet starts at the model's own position.
    helmet->SetPosition(Cappoint != nullptr ? Cappoint->Position() : CachedTransform().Position());
    EntityExtension::ShowEntity(*GameEntry::Entity, EntityLogicTypes::HelmetEntity, EntityGroups::UIPlayer, 0,
                                std::move(helmet));
}

void UIPlayerEntity::Hide() {
    HideSelf();
}

void UIPlayerEntity::OnHide(bool isShutdown, const std::any& userData) {
    CachedTransform().SetLocalScale(glm::vec3(1.0f));
    if (_cachedAnimator != nullptr) {
        _cachedAnimator->Speed = 1.0f;
    }
    HideChildEntities();
    // The spin tween holds a raw pointer to this transform and would keep turning the model after
    // it is hidden.
    GameEntry::Tween->Kill(&CachedTransform());
    // With Data null, OnUpdate no longer follows the parent.
    Data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

}  // namespace arena
