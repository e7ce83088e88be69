/*
 * Runs the life hooks by comparing what a component should be with flags for what has already run.
 * RefreshLiveState can be called repeatedly, since a hook fires only on a real transition, and
 * RunDestroy closes the cycle once.
 */
#include "platform/scene/Component.h"

#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"

namespace platform {

Transform& Component::GetTransform() const {
    return m_GameObject->GetTransform();
}

void Component::SetEnabled(bool enabled) {
    if (m_Enabled == enabled) {
        return;
    }
    m_Enabled = enabled;
    if (m_GameObject != nullptr) {
        // Cached lists that hold only enabled components, such as the cameras, go stale without
        // this.
        m_GameObject->MarkStructureChanged();
    }
    RefreshLiveState();
}

bool Component::IsActiveAndEnabled() const {
    return m_Enabled && !m_Destroyed && m_GameObject != nullptr && m_GameObject->ActiveInHierarchy();
}

bool Component::ReadFields(ComponentFields& /*fields*/) {
    return true;
}

void Component::RefreshLiveState() {
    if (m_GameObject == nullptr || m_Destroyed) {
        return;
    }
    const bool active = m_GameObject->ActiveInHierarchy();
    if (active && !m_Awoken) {
        // Set before the hook, so a refresh triggered inside Awake does not run it again.
        m_Awoken = true;
        Awake();
    }
    // The enabled flag is read after Awake: a component that disables itself there gets no
    // OnEnable.
    const bool live = active && m_Enabled && !m_Destroyed;
    if (live && !m_Live) {
        m_Live = true;
        OnEnable();
    } else if (!live && m_Live) {
        m_Live = false;
        OnDisable();
    }
}

void Component::RunDestroy() {
    if (m_Destroyed) {
        return;
    }
    if (m_Live) {
        m_Live = false;
        OnDisable();
    }
    m_Destroyed = true;
    if (m_GameObject != nullptr) {
        if (HandlesTriggers()) {
            --m_GameObject->m_TriggerHandlers;
        }
        m_GameObject->MarkStructureChanged();
    }
    // A component that never awoke gets no OnDestroy, but InternalDestroyed still runs so its
    // owner can forget it.
    if (m_Awoken) {
        OnDestroy();
    }
    InternalDestroyed();
}

}  // namespace platform
