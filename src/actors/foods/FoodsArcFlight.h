#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace platform {
class Transform;
}  // namespace platform

namespace arena {

// The arc a food flies along into a stack or a site: it closes in on the target at the speed that arrives when
// the flight time runs out, while a sine lift carries it up and sideways.
class FoodsArcFlight {
public:
    float _moveInterval = 0.0f;  // flight time left [Units: s]
    float _angle = 0.0f;         // [Units: degrees]
    float _angleSpeed = 0.0f;    // [Units: degrees/s]
    glm::vec3 _nTpos{0.0f};      // the point on the straight path, before the lift
    glm::vec2 _rotDir{0.0f, 1.0f};
    float _moveRange = 0.0f;  // height of the lift [Units: m]

    // Starts from the transform's position; draws the sideways direction.
    void Begin(const platform::Transform& transform, float moveInterval, float angleSpeed, float moveRange);
    // One frame towards target, after the caller has counted _moveInterval down.
    void Step(platform::Transform& transform, const glm::vec3& target, float dt);
};

}  // namespace arena
