#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace platform {

// Dynamic body settings; the physics world drives the transform of a non-kinematic body.
class Rigidbody : public Component {
public:
    float Mass = 1.0f;          // [Units: kg] [Limit: > 0]
    float Drag = 0.0f;          // [Limit: >= 0]
    float AngularDrag = 0.05f;  // [Limit: >= 0]
    bool UseGravity = true;
    bool IsKinematic = false;
    bool FreezeRotation = false;
    glm::vec3 Velocity{0.0f};  // [Units: m/s]

    bool ReadFields(ComponentFields& fields) override;
};

}  // namespace platform
