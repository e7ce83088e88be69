#pragma once

#include <glm/vec3.hpp>

#include "platform/scene/Component.h"

namespace arena {

// A trigger volume of a level: whatever enters it turns the level's camera rig to this volume's own view.
class GameViewPortComponent : public platform::Component {
public:
    float m_PositionLerp = 0.1f;
    float m_RotationLerp = 0.1f;
    // Pitch and yaw of the view. [Units: degrees]
    float m_RotationX = 0.1f;
    float m_RotationY = 0.1f;
    glm::vec3 m_TargetPoint{0.0f};

    float PositionLerp() const { return m_PositionLerp; }
    float RotationLerp() const { return m_RotationLerp; }
    float RotationX() const { return m_RotationX; }
    float RotationY() const { return m_RotationY; }
    const glm::vec3& TargetPoint() const { return m_TargetPoint; }

    void OnTriggerEnter(platform::Collider& other) override;
    bool HandlesTriggers() const override { return true; }
};

}  // namespace arena
