/*
 * Moves a food along a straight path at a speed recomputed every step, then draws it off that path
 * by a sine lift.
 */
#include "actors/foods/FoodsArcFlight.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "entity/MathUtility.h"
#include "platform/scene/Transform.h"

namespace arena {

void FoodsArcFlight::Begin(const platform::Transform& transform, float moveInterval, float angleSpeed,
                           float moveRange) {
    _moveInterval = moveInterval;
    _angle = 0.0f;
    _angleSpeed = angleSpeed;
    _nTpos = transform.Position();
    // Only the sideways turn is drawn, and nothing reads it: the path follows the lift (y) alone.
    _rotDir = glm::vec2(MathUtility::CosmeticRandom(-1.0f, 1.0f), 1.0f);
    _moveRange = moveRange;
}

void FoodsArcFlight::Step(platform::Transform& transform, const glm::vec3& target, float dt) {
    _angle += _angleSpeed * dt;
    const float lift = std::sin(glm::radians(_angle)) * _moveRange * _rotDir.y;
    // Distance over time left: 6 m with 0.5 s left gives 12 m/s. With no time left the speed is 0,
    // which avoids the division.
    const float speed = _moveInterval > 0.0f ? glm::distance(target, _nTpos) / _moveInterval : 0.0f;
    const glm::vec3 toTarget = target - transform.Position();
    const float length = glm::length(toTarget);
    const glm::vec3 direction = length > 0.0f ? toTarget / length : glm::vec3(0.0f);
    _nTpos += direction * speed * dt;
    // At 30 degrees and range 2 the lift is 1, giving +1 in y and z; between 180 and 360 degrees z
    // turns negative while y stays up.
    transform.SetPosition(_nTpos + glm::vec3(0.0f, std::abs(lift), lift));
}

}  // namespace arena
