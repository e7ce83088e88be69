#pragma once

#include <glm/glm.hpp>

#include "platform/scene/ColliderListener.h"
#include "platform/scene/Component.h"

namespace platform {

enum class ColliderShape { Box, Sphere, Capsule };

// Collision or trigger volume in the object's local space. The physics world mirrors it.
class Collider : public Component {
public:
    explicit Collider(ColliderShape shape = ColliderShape::Box) : Component(ComponentKind::Physics), Shape(shape) {}
    ~Collider() override;

    ColliderShape Shape;
    glm::vec3 Center{0.0f};
    glm::vec3 Size{1.0f};  // box extents [Units: m]
    float Radius = 0.5f;   // sphere and capsule [Units: m] [Limit: > 0]
    float Height = 2.0f;   // capsule, end to end [Units: m] [Limit: >= 2 * Radius]
    int Direction = 1;     // capsule axis: 0 x, 1 y, 2 z
    bool IsTrigger = false;

    bool ReadFields(ComponentFields& fields) override;

    // For the physics mirror: one listener at a time, nullptr to detach.
    void SetListener(ColliderListener* listener) { m_Listener = listener; }
    ColliderListener* Listener() const { return m_Listener; }

protected:
    void OnDisable() override;

private:
    ColliderListener* m_Listener = nullptr;
};

}  // namespace platform
