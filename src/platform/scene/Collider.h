#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/scene/ColliderListener.h"
#include "platform/scene/Component.h"

namespace platform {

enum class ColliderShape { Box, Sphere, Capsule };

// Collision or trigger volume in the object's local space. The physics world mirrors it. Its fields change only
// through the setters, and its listener hears of every change and of every move of its object, so the mirror only
// looks at colliders that changed.
class Collider : public Component {
public:
    explicit Collider(ColliderShape shape = ColliderShape::Box) : Component(ComponentKind::Physics), m_Shape(shape) {}
    ~Collider() override;

    ColliderShape Shape() const { return m_Shape; }
    const glm::vec3& Center() const { return m_Center; }
    const glm::vec3& Size() const { return m_Size; }  // box extents [Units: m]
    float Radius() const { return m_Radius; }         // sphere and capsule [Units: m] [Limit: > 0]
    float Height() const { return m_Height; }         // capsule, end to end [Units: m] [Limit: >= 2 * Radius]
    int Direction() const { return m_Direction; }     // capsule axis: 0 x, 1 y, 2 z
    bool IsTrigger() const { return m_IsTrigger; }

    void SetShape(ColliderShape shape) { Change(m_Shape, shape); }
    void SetCenter(const glm::vec3& center) { Change(m_Center, center); }
    void SetSize(const glm::vec3& size) { Change(m_Size, size); }
    void SetRadius(float radius) { Change(m_Radius, radius); }
    void SetHeight(float height) { Change(m_Height, height); }
    void SetDirection(int direction) { Change(m_Direction, direction); }
    void SetIsTrigger(bool trigger) { Change(m_IsTrigger, trigger); }

    bool ReadFields(ComponentFields& fields) override;

    // For the physics mirror: one listener at a time, nullptr to detach. The token is the listener's own (its
    // slot for this collider), handed back so it needs no lookup.
    void SetListener(ColliderListener* listener, std::uint32_t token = 0);
    ColliderListener* Listener() const { return m_Listener; }
    std::uint32_t ListenerToken() const { return m_ListenerToken; }

protected:
    void OnDisable() override;
    void OnPlacementChanged() override;

private:
    template <typename T>
    void Change(T& field, const T& value) {
        field = value;
        if (m_Listener != nullptr) {
            m_Listener->ColliderChanged(*this);
        }
    }

    ColliderShape m_Shape;
    glm::vec3 m_Center{0.0f};
    glm::vec3 m_Size{1.0f};
    float m_Radius = 0.5f;
    float m_Height = 2.0f;
    int m_Direction = 1;
    bool m_IsTrigger = false;
    ColliderListener* m_Listener = nullptr;
    std::uint32_t m_ListenerToken = 0;
};

}  // namespace platform
