#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

// How far a part stands from its rest pose. Identity everywhere means "at rest".
struct PartPose {
    glm::vec3 Offset{0.0f};                      // [Units: m] added to the rest position, in the parent's space
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};  // about the part's pivot, in the parent's space
    glm::vec3 Scale{1.0f};                       // along the part's own axes, about its pivot
};

// Degrees applied z, then x, then y: the very numbers of Transform::EulerToQuat. Inline, so the compiler works out a
// clip's fixed angles (an unused axis costs nothing); the clip tests hold those to the run-time conversion.
inline glm::quat EulerTurn(const glm::vec3& degrees) {
    const glm::vec3 radians = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(radians.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(radians.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(radians.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

// weight 0 gives from, 1 gives to. Normalised lerp on the shorter arc: cheap and close enough for short fades.
inline PartPose BlendPoses(const PartPose& from, const PartPose& to, float weight) {
    if (weight <= 0.0f) {
        return from;
    }
    if (weight >= 1.0f) {
        return to;
    }
    const glm::quat target = glm::dot(from.Rotation, to.Rotation) < 0.0f ? -to.Rotation : to.Rotation;
    PartPose pose;
    pose.Offset = glm::mix(from.Offset, to.Offset, weight);
    pose.Rotation = glm::normalize(from.Rotation * (1.0f - weight) + target * weight);
    pose.Scale = glm::mix(from.Scale, to.Scale, weight);
    return pose;
}

}  // namespace platform
