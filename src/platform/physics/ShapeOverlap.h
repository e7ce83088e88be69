#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>

#include "platform/physics/PhysicsTypes.h"

namespace platform {

// A shape at its place in the world, as the overlap tests take it.
struct PlacedShape {
    ShapeType Type = ShapeType::Box;
    glm::vec3 Center{0.0f};
    glm::mat3 Axes{1.0f};         // columns: the shape's x, y and z in world space, unit length
    glm::vec3 HalfExtents{0.5f};  // box
    float Radius = 0.5f;          // sphere, capsule
    float HalfSegment = 0.5f;     // capsule: from its centre to either cap centre, along Axes[1]
    // Box: radius of its rounded edges and corners; the faces stay where HalfExtents puts them. Honoured against
    // spheres and capsules; two boxes are always tested sharp.
    float Rounding = 0.0f;
};

// Exact overlap tests between boxes, spheres and capsules. Touching counts as overlapping, like a contact at
// distance zero.
class ShapeOverlap {
public:
    // A collider's shape (sizes already in world units) placed by its owner's pose.
    static PlacedShape Place(const PhysicsShape& shape, const glm::vec3& position, const glm::quat& rotation);

    static bool Overlaps(const PlacedShape& a, const PlacedShape& b);

    static bool BoxBox(const PlacedShape& a, const PlacedShape& b);
    static bool BoxSphere(const PlacedShape& box, const glm::vec3& center, float radius);
    static bool BoxCapsule(const PlacedShape& box, const PlacedShape& capsule);
    static bool CapsuleCapsule(const PlacedShape& a, const PlacedShape& b);
    static bool CapsuleSphere(const PlacedShape& capsule, const glm::vec3& center, float radius);

    // Squared distances, zero when the point lies in the box / on the segment.
    static float PointBoxDistanceSquared(const PlacedShape& box, const glm::vec3& point);
    static float SegmentBoxDistanceSquared(const PlacedShape& box, const glm::vec3& p, const glm::vec3& q);
    static float SegmentSegmentDistanceSquared(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2,
                                               const glm::vec3& q2);
    static float PointSegmentDistanceSquared(const glm::vec3& point, const glm::vec3& p, const glm::vec3& q);
};

}  // namespace platform
