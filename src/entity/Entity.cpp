#include "entity/Entity.h"

#include "entity/EntityData.h"
#include "entry/GameEntry.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/entity/EntityInstance.h"
#include "platform/entity/EntityManager.h"
#include "platform/scene/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace arena {

void Entity::OnInit(const std::any& userData) {
    platform::EntityLogic::OnInit(userData);
    // The instance is still switched off while it is created.
    m_CachedAnimation = GetGameObject().GetComponentInChildren<platform::Animator>(true);
}

void Entity::OnShow(const std::any& userData) {
    platform::EntityLogic::OnShow(userData);
    const auto* data = std::any_cast<std::shared_ptr<EntityData>>(&userData);
    if (data == nullptr || *data == nullptr) {
        m_EntityData.reset();
        platform::Log::Error("Entity data is invalid.");
        return;
    }
    m_EntityData = *data;
    SetName(platform::Format("[Entity {0}]", Id()));
    platform::Transform& transform = CachedTransform();
    transform.SetLocalPositionAndRotation(m_EntityData->Position(), m_EntityData->Rotation());
    transform.SetLocalScale(glm::vec3(1.0f));
}

void Entity::HideSelf() {
    platform::EntityManager* manager = GameEntry::Entity;
    const int id = m_EntityData != nullptr ? m_EntityData->Id() : Id();
    platform::EntityInstance* shown = manager->GetEntity(id);
    // Only while that id is still this instance's showing: a stale call must not hide whoever holds it now.
    if (shown != nullptr && shown == GetEntity()) {
        manager->HideEntity(*shown);
    }
}

}  // namespace arena
