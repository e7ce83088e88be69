#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/ForceMode.h"

namespace platform {

class PhysicsSceneSync;

// Dynamic body settings; the physics world drives the transform of a non-kinematic body.
class Rigidbody : public Component {
public:
    Rigidbody() : Component(ComponentKind::Physics) {}

    float Mass = 1.0f;          // [Units: kg] [Limit: > 0]
    float Drag = 0.0f;          // [Limit: >= 0]
    float AngularDrag = 0.05f;  // [Limit: >= 0]
    bool UseGravity = true;
    bool IsKinematic = false;
    bool FreezeRotation = false;
    glm::vec3 Velocity{0.0f};         // [Units: m/s]; kept up to date by the physics world, writable
    glm::vec3 AngularVelocity{0.0f};  // [Units: rad/s]; likewise

    // Queued for the physics world and applied, in call order, at the start of the next fixed step.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    void WakeUp();
    void Sleep();
    // As of the last fixed step.
    bool IsSleeping() const { return m_Sleeping; }

    bool ReadFields(ComponentFields& fields) override;

private:
    friend class PhysicsSceneSync;

    struct Request {
        enum class Kind { Force, Torque, WakeUp, Sleep };
        Kind Type = Kind::Force;
        glm::vec3 Value{0.0f};
        ForceMode Mode = ForceMode::Force;
    };
    std::vector<Request> m_Requests;
    bool m_Sleeping = false;
};

}  // namespace platform
