#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace platform {

enum class ObstacleShape { Box, Capsule };

// A dynamic obstacle on the navigation mesh; carving ones cut a hole that agents path around.
class NavMeshObstacle : public Component {
public:
    NavMeshObstacle() : Component(ComponentKind::NavObstacle) {}

    ObstacleShape Shape = ObstacleShape::Box;
    glm::vec3 Center{0.0f};
    glm::vec3 Size{1.0f};  // box extents [Units: m]
    float Radius = 0.5f;   // capsule [Units: m] [Limit: > 0]
    float Height = 2.0f;   // capsule [Units: m] [Limit: > 0]
    bool Carve = true;

    bool ReadFields(ComponentFields& fields) override;
};

}  // namespace platform
