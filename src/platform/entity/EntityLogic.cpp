/*
 * Gives entity behaviours their default handlers, which do nothing, and links a logic component to
 * its instance and manager. The manager sets those links and the availability flags; visibility
 * changes made here act on the game object only while the entity is available.
 */
#include "platform/entity/EntityLogic.h"

#include "platform/entity/EntityInstance.h"
#include "platform/entity/EntityManager.h"
#include "platform/scene/GameObject.h"

namespace platform {

// Gives 0 until the manager has bound the logic to an instance.
int EntityLogic::Id() const {
    return m_Entity != nullptr ? m_Entity->Id() : 0;
}

const std::string& EntityLogic::Name() const {
    return GetGameObject().Name();
}

void EntityLogic::SetName(std::string name) {
    GetGameObject().SetName(std::move(name));
}

void EntityLogic::SetVisible(bool visible) {
    if (!m_Available) {
        return;
    }
    if (m_Visible == visible) {
        return;
    }
    m_Visible = visible;
    InternalSetVisible(visible);
}

// SetVisible calls this only on a real change; the manager's own show and hide switch the object
// directly.
void EntityLogic::InternalSetVisible(bool visible) {
    GetGameObject().SetActive(visible);
}

void EntityLogic::OnInit(const std::any& /*userData*/) {}
void EntityLogic::OnRecycle() {}
void EntityLogic::OnShow(const std::any& /*userData*/) {}
void EntityLogic::OnHide(bool /*isShutdown*/, const std::any& /*userData*/) {}
void EntityLogic::OnAttached(EntityLogic* /*childEntity*/, Transform* /*parentTransform*/,
                             const std::any& /*userData*/) {}
void EntityLogic::OnDetached(EntityLogic* /*childEntity*/, const std::any& /*userData*/) {}
void EntityLogic::OnAttachTo(EntityLogic* /*parentEntity*/, Transform* /*parentTransform*/,
                             const std::any& /*userData*/) {}
void EntityLogic::OnDetachFrom(EntityLogic* /*parentEntity*/, const std::any& /*userData*/) {}
void EntityLogic::OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}

// The manager clears m_Manager before it destroys a logic itself, so this reports only
// destructions it did not start.
void EntityLogic::InternalDestroyed() {
    if (m_Manager != nullptr) {
        m_Manager->OnLogicDestroyed(*this);
    }
}

}  // namespace platform
