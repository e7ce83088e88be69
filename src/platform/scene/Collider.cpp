/*
 * Passes a collider's changes, departure and end of life on to its single listener, if one is set.
 * Placement news starts at the game object, which sends it only after SetListener has asked it to
 * watch.
 */
#include "platform/scene/Collider.h"

#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"

namespace platform {

Collider::~Collider() {
    if (m_Listener != nullptr) {
        m_Listener->ColliderFreed(*this);
    }
}

void Collider::SetListener(ColliderListener* listener, std::uint32_t token) {
    m_Listener = listener;
    m_ListenerToken = token;
    if (listener != nullptr) {
        // Needs the collider to be attached to its object already. Detaching with nullptr skips
        // this, so it works without an object.
        GetGameObject().WatchPlacement();
    }
}

void Collider::OnPlacementChanged() {
    if (m_Listener != nullptr) {
        m_Listener->ColliderChanged(*this);
    }
}

void Collider::OnDisable() {
    if (m_Listener != nullptr) {
        m_Listener->ColliderLeaving(*this);
    }
}

bool Collider::ReadFields(ComponentFields& fields) {
    fields.Read("center", m_Center);
    fields.Read("isTrigger", m_IsTrigger);
    // Only the fields of the current shape are read; a radius given for a box stays unread and is
    // reported as unknown by the caller.
    switch (m_Shape) {
        case ColliderShape::Box:
            fields.Read("size", m_Size);
            if (m_Size.x < 0.0f || m_Size.y < 0.0f || m_Size.z < 0.0f) {
                fields.Error("field 'size': must not be negative");
            }
            break;
        case ColliderShape::Sphere:
            fields.Read("radius", m_Radius);
            break;
        case ColliderShape::Capsule:
            fields.Read("radius", m_Radius);
            fields.Read("height", m_Height);
            fields.Read("direction", m_Direction);
            if (m_Direction < 0 || m_Direction > 2) {
                fields.Error("field 'direction': must be 0, 1 or 2");
            }
            break;
    }
    if (m_Shape != ColliderShape::Box && m_Radius <= 0.0f) {
        fields.Error("field 'radius': must be above 0");
    }
    // The reads above write the members directly and bypass Change, so this one notice covers them
    // all, even when errors were found.
    if (m_Listener != nullptr) {
        m_Listener->ColliderChanged(*this);
    }
    return fields.Errors().empty();
}

}  // namespace platform
