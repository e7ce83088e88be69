#include "platform/scene/Collider.h"

#include "platform/scene/ComponentFields.h"

namespace platform {

Collider::~Collider() {
    if (m_Listener != nullptr) {
        m_Listener->ColliderFreed(*this);
    }
}

void Collider::OnDisable() {
    if (m_Listener != nullptr) {
        m_Listener->ColliderLeaving(*this);
    }
}

bool Collider::ReadFields(ComponentFields& fields) {
    fields.Read("center", Center);
    fields.Read("isTrigger", IsTrigger);
    switch (Shape) {
        case ColliderShape::Box:
            fields.Read("size", Size);
            if (Size.x < 0.0f || Size.y < 0.0f || Size.z < 0.0f) {
                fields.Error("field 'size': must not be negative");
            }
            break;
        case ColliderShape::Sphere:
            fields.Read("radius", Radius);
            break;
        case ColliderShape::Capsule:
            fields.Read("radius", Radius);
            fields.Read("height", Height);
            fields.Read("direction", Direction);
            if (Direction < 0 || Direction > 2) {
                fields.Error("field 'direction': must be 0, 1 or 2");
            }
            break;
    }
    if (Shape != ColliderShape::Box && Radius <= 0.0f) {
        fields.Error("field 'radius': must be above 0");
    }
    return fields.Errors().empty();
}

}  // namespace platform
