#pragma once

#include <glm/glm.hpp>

namespace platform {

// A carving obstacle in world space, before it grows by the agent radius.
struct NavObstacleDesc {
    enum class Kind { Box, Cylinder };

    Kind Shape = Kind::Box;
    glm::vec3 Center{0.0f};       // box: centre; cylinder: centre of its axis [Units: m]
    glm::vec3 HalfExtents{0.5f};  // box [Limit: > 0] [Units: m]
    float Yaw = 0.0f;             // box turn about +y, so that its x axis is (cos, 0, -sin) [Units: radians]
    float Radius = 0.5f;          // cylinder [Limit: > 0] [Units: m]
    float Height = 2.0f;          // cylinder [Limit: > 0] [Units: m]
};

}  // namespace platform
