/*
 * Decides whether two placed volumes share a point, mostly by comparing a squared distance with a
 * squared sum of radii. Place turns a local shape and a pose into world-space data, and Overlaps
 * picks the test for the two types. A capsule is handled as its middle segment plus a radius, and
 * a box facing a sphere or capsule as a shrunken inner box plus a rounding radius. Two boxes go
 * through separating axes instead. Nothing is stored between calls.
 */
#include "platform/physics/ShapeOverlap.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

namespace {

// Keeps the cross-product axes of nearly parallel box edges from turning into noise.
constexpr float kParallelEpsilon = 1e-6f;

glm::vec3 CapTop(const PlacedShape& capsule) {
    return capsule.Center + capsule.Axes[1] * capsule.HalfSegment;
}
glm::vec3 CapBottom(const PlacedShape& capsule) {
    return capsule.Center - capsule.Axes[1] * capsule.HalfSegment;
}

float Square(float v) {
    return v * v;
}

// A rounded box is its inner box grown by the rounding radius in every direction.
PlacedShape InnerBox(const PlacedShape& box) {
    PlacedShape inner = box;
    // The clamp keeps the inner box from turning inside out: with half extents (0.5, 0.5, 0.1) a
    // rounding of 0.2 becomes 0.1 and the thinnest axis shrinks to zero. Half extents must not be
    // negative.
    const float rounding =
        std::clamp(box.Rounding, 0.0f, std::min({box.HalfExtents.x, box.HalfExtents.y, box.HalfExtents.z}));
    inner.HalfExtents -= glm::vec3(rounding);
    inner.Rounding = rounding;
    return inner;
}

}  // namespace

// Rounding keeps its default of zero here, so a box is tested sharp unless the caller sets it on
// the result.
PlacedShape ShapeOverlap::Place(const PhysicsShape& shape, const glm::vec3& position, const glm::quat& rotation) {
    PlacedShape placed;
    placed.Type = shape.Type;
    placed.Center = position + rotation * shape.Center;
    // The tests read distances straight from projections on these axes, and mat3_cast yields unit
    // axes only for a unit quaternion.
    placed.Axes = glm::mat3_cast(glm::normalize(rotation * shape.Orientation));
    placed.HalfExtents = shape.Size * 0.5f;
    placed.Radius = shape.Radius;
    // Height includes both caps: height 2 and radius 0.5 leave a half segment of 0.5. At a height
    // of twice the radius or less the result is zero and the capsule acts as a sphere.
    placed.HalfSegment = shape.Type == ShapeType::Capsule ? std::max(0.0f, shape.Height * 0.5f - shape.Radius) : 0.0f;
    return placed;
}

// Mixed pairs are passed on in one fixed order, box before capsule before sphere, so each mixed
// test exists once and does not depend on which shape is a.
bool ShapeOverlap::Overlaps(const PlacedShape& a, const PlacedShape& b) {
    switch (a.Type) {
        case ShapeType::Box:
            switch (b.Type) {
                case ShapeType::Box:
                    return BoxBox(a, b);
                case ShapeType::Sphere:
                    return BoxSphere(a, b.Center, b.Radius);
                case ShapeType::Capsule:
                    return BoxCapsule(a, b);
            }
            break;
        case ShapeType::Sphere:
            switch (b.Type) {
                case ShapeType::Box:
                    return BoxSphere(b, a.Center, a.Radius);
                case ShapeType::Sphere: {
                    const glm::vec3 d = b.Center - a.Center;
                    return glm::dot(d, d) <= Square(a.Radius + b.Radius);
                }
                case ShapeType::Capsule:
                    return CapsuleSphere(b, a.Center, a.Radius);
            }
            break;
        case ShapeType::Capsule:
            switch (b.Type) {
                case ShapeType::Box:
                    return BoxCapsule(b, a);
                case ShapeType::Sphere:
                    return CapsuleSphere(a, b.Center, b.Radius);
                case ShapeType::Capsule:
                    return CapsuleCapsule(a, b);
            }
            break;
    }
    return false;
}

// Separating axes: the three face normals of each box and the nine cross products of their edges.
bool ShapeOverlap::BoxBox(const PlacedShape& a, const PlacedShape& b) {
    float r[3][3];
    float absR[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r[i][j] = glm::dot(a.Axes[i], b.Axes[j]);
            // The small addition widens the projected radii. For almost parallel edges the cross
            // product is near zero and both sides of the comparison shrink to rounding error, so
            // without it that axis could report a gap between overlapping boxes.
            absR[i][j] = std::abs(r[i][j]) + kParallelEpsilon;
        }
    }
    const glm::vec3 offset = b.Center - a.Center;
    const float t[3] = {glm::dot(offset, a.Axes[0]), glm::dot(offset, a.Axes[1]), glm::dot(offset, a.Axes[2])};
    const glm::vec3& ea = a.HalfExtents;
    const glm::vec3& eb = b.HalfExtents;

    for (int i = 0; i < 3; ++i) {
        const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::abs(t[i]) > ea[i] + rb) {
            return false;
        }
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        const float tj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::abs(tj) > ra + eb[j]) {
            return false;
        }
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            // The cross product is not normalized: offset and radii carry the same scale, so the
            // comparison still holds. Edges i and j are perpendicular to this axis and add
            // nothing, which is why only the other two axes of each box appear.
            const float tl = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::abs(tl) > ra + rb) {
                return false;
            }
        }
    }
    return true;
}

float ShapeOverlap::PointBoxDistanceSquared(const PlacedShape& box, const glm::vec3& point) {
    const glm::vec3 d = point - box.Center;
    float sum = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const float local = glm::dot(d, box.Axes[i]);
        // Only the part beyond a face counts. A point at local (3, 0, 2) with half extents of 1
        // gives 2*2 + 0 + 1*1 = 5.
        const float outside = std::abs(local) - box.HalfExtents[i];
        if (outside > 0.0f) {
            sum += outside * outside;
        }
    }
    return sum;
}

bool ShapeOverlap::BoxSphere(const PlacedShape& box, const glm::vec3& center, float radius) {
    const PlacedShape inner = InnerBox(box);
    return PointBoxDistanceSquared(inner, center) <= Square(radius + inner.Rounding);
}

// In the box's frame the squared distance along the segment is a convex, piecewise quadratic function whose pieces
// change where the segment crosses a face plane. Each piece is minimised in closed form.
float ShapeOverlap::SegmentBoxDistanceSquared(const PlacedShape& box, const glm::vec3& p, const glm::vec3& q) {
    glm::vec3 start;
    glm::vec3 dir;
    for (int i = 0; i < 3; ++i) {
        start[i] = glm::dot(p - box.Center, box.Axes[i]);
        dir[i] = glm::dot(q - p, box.Axes[i]);
    }
    const glm::vec3& h = box.HalfExtents;
    auto distanceAt = [&](float t) {
        float sum = 0.0f;
        for (int i = 0; i < 3; ++i) {
            const float outside = std::abs(start[i] + dir[i] * t) - h[i];
            if (outside > 0.0f) {
                sum += outside * outside;
            }
        }
        return sum;
    };

    std::array<float, 8> cuts{};
    int count = 0;
    cuts[count++] = 0.0f;
    for (int i = 0; i < 3; ++i) {
        if (dir[i] != 0.0f) {
            for (const float bound : {-h[i], h[i]}) {
                // Where the segment crosses this face plane. From x = -3 to 3 with a half extent
                // of 1 the cuts are (-1 + 3) / 6 = 1/3 and (1 + 3) / 6 = 2/3.
                const float t = (bound - start[i]) / dir[i];
                if (t > 0.0f && t < 1.0f) {
                    cuts[count++] = t;
                }
            }
        }
    }
    cuts[count++] = 1.0f;
    // At most eight cuts: an insertion sort, which also spares g++ 12 a false -Warray-bounds inside std::sort.
    for (int a = 1; a < count; ++a) {
        const float value = cuts[a];
        int b = a;
        for (; b > 0 && cuts[b - 1] > value; --b) {
            cuts[b] = cuts[b - 1];
        }
        cuts[b] = value;
    }

    float best = std::min(distanceAt(0.0f), distanceAt(1.0f));
    for (int k = 0; k + 1 < count && best > 0.0f; ++k) {
        const float t0 = cuts[k];
        const float t1 = cuts[k + 1];
        // The midpoint lies between crossings, so it tells which side of each face the whole piece
        // is on; an end could sit on a plane.
        const float mid = 0.5f * (t0 + t1);
        // On this piece each axis is either within its slab or beyond one fixed face.
        float slope = 0.0f;
        float curvature = 0.0f;
        for (int i = 0; i < 3; ++i) {
            const float x = start[i] + dir[i] * mid;
            if (x > h[i] || x < -h[i]) {
                const float face = x > h[i] ? h[i] : -h[i];
                // Half the derivative at t = 0 of the summed squares (start + dir * t - face)^2.
                // It grows by curvature per unit of t, so it reaches zero at -slope / curvature.
                slope += dir[i] * (start[i] - face);
                curvature += dir[i] * dir[i];
            }
        }
        // Zero curvature means the distance is constant over the piece, so the midpoint serves as
        // well as any other point. The clamp keeps t where the chosen faces hold.
        const float t = curvature > 0.0f ? std::clamp(-slope / curvature, t0, t1) : mid;
        best = std::min(best, distanceAt(t));
    }
    return best;
}

bool ShapeOverlap::BoxCapsule(const PlacedShape& box, const PlacedShape& capsule) {
    const PlacedShape inner = InnerBox(box);
    return SegmentBoxDistanceSquared(inner, CapBottom(capsule), CapTop(capsule)) <=
           Square(capsule.Radius + inner.Rounding);
}

float ShapeOverlap::PointSegmentDistanceSquared(const glm::vec3& point, const glm::vec3& p, const glm::vec3& q) {
    const glm::vec3 d = q - p;
    const float length2 = glm::dot(d, d);
    float t = length2 > 0.0f ? glm::dot(point - p, d) / length2 : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    const glm::vec3 off = point - (p + d * t);
    return glm::dot(off, off);
}

// Closest points of two segments, clamping one parameter and then the other; degenerate segments are points.
float ShapeOverlap::SegmentSegmentDistanceSquared(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2,
                                                  const glm::vec3& q2) {
    constexpr float kTiny = 1e-12f;
    const glm::vec3 d1 = q1 - p1;
    const glm::vec3 d2 = q2 - p2;
    const glm::vec3 r = p1 - p2;
    const float a = glm::dot(d1, d1);
    const float e = glm::dot(d2, d2);
    const float f = glm::dot(d2, r);
    float s = 0.0f;
    float t = 0.0f;
    if (a <= kTiny && e <= kTiny) {
        return glm::dot(r, r);
    }
    if (a <= kTiny) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= kTiny) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2);
            const float denom = a * e - b * b;
            // denom is a * e times the squared sine of the angle, so scaling the threshold by a *
            // e makes the parallel test independent of the segment lengths. Parallel segments
            // start from s = 0, and the steps below correct it if t leaves its range.
            s = denom > kTiny * a * e ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            // Best t for this s, not yet clamped. For segments (0,0,0)-(2,0,0) and
            // (3,1,0)-(3,5,0), s is 1.5 clamped to 1 and t is -4 / 16 = -0.25. Then t becomes 0, s
            // is recomputed as 6 / 4 clamped to 1, and the squared distance is 2.
            t = (b * s + f) / e;
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    const glm::vec3 off = (p1 + d1 * s) - (p2 + d2 * t);
    return glm::dot(off, off);
}

bool ShapeOverlap::CapsuleCapsule(const PlacedShape& a, const PlacedShape& b) {
    return SegmentSegmentDistanceSquared(CapBottom(a), CapTop(a), CapBottom(b), CapTop(b)) <=
           Square(a.Radius + b.Radius);
}

bool ShapeOverlap::CapsuleSphere(const PlacedShape& capsule, const glm::vec3& center, float radius) {
    return PointSegmentDistanceSquared(center, CapBottom(capsule), CapTop(capsule)) <= Square(capsule.Radius + radius);
}

}  // namespace platform
