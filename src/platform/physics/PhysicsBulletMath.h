#pragma once

#include <cmath>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/physics/PhysicsTypes.h"

// Conversions between our maths and Bullet's, shared by the parts of PhysicsWorld; not for use outside it.
namespace platform::physics_detail {

inline btVector3 ToBt(const glm::vec3& v) {
    return btVector3(v.x, v.y, v.z);
}
inline glm::vec3 ToGlm(const btVector3& v) {
    return glm::vec3(static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z()));
}
inline btQuaternion ToBt(const glm::quat& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline glm::quat ToGlm(const btQuaternion& q) {
    return glm::quat(static_cast<float>(q.w()), static_cast<float>(q.x()), static_cast<float>(q.y()),
                     static_cast<float>(q.z()));
}

inline bool IsFinite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
inline bool IsFinite(const glm::quat& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

inline glm::quat Normalized(const glm::quat& q) {
    const float len = glm::length(q);
    return len > 1e-6f ? q / len : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

// Where the shape sits in its owner's frame.
inline btTransform ShapeOffset(const PhysicsShape& shape) {
    return btTransform(ToBt(shape.Orientation), ToBt(shape.Center));
}

// Puts a body at its owner's pose at once: the step interpolates from there, with no move to derive a velocity from.
inline void PlaceBodyAt(btRigidBody& body, const glm::vec3& position, const glm::quat& rotation,
                        const PhysicsShape& shape) {
    const btTransform world = btTransform(ToBt(rotation), ToBt(position)) * ShapeOffset(shape);
    body.setWorldTransform(world);
    body.setInterpolationWorldTransform(world);
}

}  // namespace platform::physics_detail
