/*
 * Tests the geometric overlap checks of ShapeOverlap without any physics world. Shapes are placed
 * by position and rotation, and tables of named cases put them just inside or just outside
 * contact, usually by 0.01, so an error in the geometry flips an answer. Two further tests compare
 * results on random poses with an independent source: dense sampling for the distance from a
 * segment to a box, and Bullet's contact test for two boxes. Their generators have fixed seeds, so
 * a failing index can be reproduced.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include <btBulletCollisionCommon.h>

#include "platform/physics/ShapeOverlap.h"

using platform::PhysicsShape;
using platform::PlacedShape;
using platform::ShapeOverlap;

namespace {

// The glm constructor used here takes w first, so this is no rotation.
const glm::quat kIdentity(1.0f, 0.0f, 0.0f, 0.0f);

// Takes degrees and an axis of any non-zero length. The axis is normalised because angleAxis needs
// a unit vector to yield a pure rotation.
glm::quat Turn(float degrees, const glm::vec3& axis) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

PlacedShape At(const PhysicsShape& shape, const glm::vec3& position, const glm::quat& rotation = kIdentity) {
    return ShapeOverlap::Place(shape, position, rotation);
}

struct Case {
    const char* name;
    PlacedShape a;
    PlacedShape b;
    bool overlaps;
};

// Each case runs in both orders, since the answer must not depend on which shape comes first. The
// name in the failure message tells which row and order broke.
void ExpectCases(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(ShapeOverlap::Overlaps(c.a, c.b), c.overlaps) << c.name;
        EXPECT_EQ(ShapeOverlap::Overlaps(c.b, c.a), c.overlaps) << c.name << " (swapped)";
    }
}

const PhysicsShape kUnitBox = PhysicsShape::Box(glm::vec3(1.0f));
// About 0.707, the half diagonal of a unit square. It is how far a unit box reaches along an axis
// once it is turned 45 degrees.
const float kSqrtHalf = std::sqrt(0.5f);

}  // namespace

TEST(ShapeOverlap, BoxAgainstBox) {
    // The last two rows differ only in the sign of the turn. At -30 degrees the food's centre lies
    // 1.34 along the long box and 0.08 off its middle line, inside the half extents 1.5 and 0.25.
    // At +30 degrees it lies 1.12 off that line, while the box and the food together reach only
    // about 0.52.
    ExpectCases({
        {"faces touching", At(kUnitBox, {0, 0, 0}), At(kUnitBox, {1.0f, 0, 0}), true},
        {"faces a hair apart", At(kUnitBox, {0, 0, 0}), At(kUnitBox, {1.001f, 0, 0}), false},
        {"food resting on the ground", At(PhysicsShape::Box({60, 1, 60}), {0, -0.5f, 0}),
         At(PhysicsShape::Box(glm::vec3(0.4f)), {3.7f, 0.2f, -8.1f}), true},
        {"one inside the other", At(PhysicsShape::Box(glm::vec3(10.0f)), {0, 0, 0}), At(kUnitBox, {1, 2, 3}), true},
        // Turned 45 degrees about y, the second box reaches sqrt(1/2) along x with its vertical edge.
        {"turned edge into a face", At(kUnitBox, {0, 0, 0}),
         At(kUnitBox, {0.5f + kSqrtHalf - 0.01f, 0, 0}, Turn(45, {0, 1, 0})), true},
        {"turned edge short of a face", At(kUnitBox, {0, 0, 0}),
         At(kUnitBox, {0.5f + kSqrtHalf + 0.01f, 0, 0}, Turn(45, {0, 1, 0})), false},
        // Both turned: only the diagonal between the corners separates them.
        {"corner to corner, apart", At(kUnitBox, {0, 0, 0}, Turn(45, {0, 1, 0})),
         At(kUnitBox, {2.0f * kSqrtHalf + 0.01f, 0, 0}, Turn(45, {0, 1, 0})), false},
        {"corner to corner, touching deep", At(kUnitBox, {0, 0, 0}, Turn(45, {0, 1, 0})),
         At(kUnitBox, {2.0f * kSqrtHalf - 0.01f, 0, 0}, Turn(45, {0, 1, 0})), true},
        {"long site box turned over a food", At(PhysicsShape::Box({3, 2, 0.5f}), {0, 1, 0}, Turn(-30, {0, 1, 0})),
         At(PhysicsShape::Box(glm::vec3(0.4f)), {1.2f, 0.2f, 0.6f}), true},
        {"long site box turned away from a food", At(PhysicsShape::Box({3, 2, 0.5f}), {0, 1, 0}, Turn(30, {0, 1, 0})),
         At(PhysicsShape::Box(glm::vec3(0.4f)), {1.2f, 0.2f, 0.6f}), false},
    });
}

TEST(ShapeOverlap, SphereAgainstBox) {
    // A sphere overlaps when the distance from its centre to the nearest point of the box is at
    // most its radius. A centre inside the box counts as distance zero, so even a radius of 0.01
    // overlaps there.
    ExpectCases({
        {"touching a face", At(kUnitBox, {0, 0, 0}), At(PhysicsShape::Sphere(0.5f), {1.0f, 0, 0}), true},
        {"clear of a face", At(kUnitBox, {0, 0, 0}), At(PhysicsShape::Sphere(0.5f), {1.01f, 0, 0}), false},
        // Beside the corner the gap is the diagonal: (0.4, 0.4, 0.4) has length 0.69 > 0.6.
        {"beside a corner", At(kUnitBox, {0, 0, 0}), At(PhysicsShape::Sphere(0.6f), {0.9f, 0.9f, 0.9f}), false},
        {"reaching a corner", At(kUnitBox, {0, 0, 0}), At(PhysicsShape::Sphere(0.7f), {0.9f, 0.9f, 0.9f}), true},
        {"centre inside", At(kUnitBox, {0, 0, 0}), At(PhysicsShape::Sphere(0.01f), {0.2f, -0.3f, 0.1f}), true},
        // The box turned 45 degrees puts its edge at sqrt(1/2) instead of 0.5.
        {"turned box edge", At(kUnitBox, {0, 0, 0}, Turn(45, {0, 0, 1})),
         At(PhysicsShape::Sphere(0.2f), {kSqrtHalf + 0.19f, 0, 0}), true},
        {"turned box edge missed", At(kUnitBox, {0, 0, 0}, Turn(45, {0, 0, 1})),
         At(PhysicsShape::Sphere(0.2f), {kSqrtHalf + 0.21f, 0, 0}), false},
        // Shape centre offset and the owner's turn: the offset box sits at (0, 0, -3) after the turn.
        {"offset box turned by its owner",
         At(PhysicsShape::Box(glm::vec3(1.0f), {3, 0, 0}), {0, 0, 0}, Turn(90, {0, 1, 0})),
         At(PhysicsShape::Sphere(0.3f), {0, 0, -3.7f}), true},
        {"offset box where it would be unturned",
         At(PhysicsShape::Box(glm::vec3(1.0f), {3, 0, 0}), {0, 0, 0}, Turn(90, {0, 1, 0})),
         At(PhysicsShape::Sphere(0.3f), {3, 0, 0}), false},
    });
}

TEST(ShapeOverlap, RoundedBoxEdgesKeepTheirFacesButCutTheCorners) {
    PlacedShape box = At(kUnitBox, {0, 0, 0});
    // Rounding belongs to the placed shape, so it is set after placing and kUnitBox itself stays
    // sharp.
    box.Rounding = 0.1f;
    // Faces stay put.
    EXPECT_TRUE(ShapeOverlap::BoxSphere(box, {0.75f, 0, 0}, 0.25f));
    // The face is still at 0.5, so the gap is 0.26 against a radius of 0.25.
    EXPECT_FALSE(ShapeOverlap::BoxSphere(box, {0.76f, 0, 0}, 0.25f));
    // The sharp corner at (0.5, 0.5, 0.5) would be reached; the rounded one is sqrt(3) * 0.1 - 0.1 further in.
    const glm::vec3 diagonal = glm::normalize(glm::vec3(1.0f));
    // This point is 0.25 outside the sharp corner along the diagonal. The rounded corner lies
    // 0.073 further in, making its gap about 0.323.
    const glm::vec3 nearCorner = glm::vec3(0.5f) + diagonal * 0.25f;
    EXPECT_TRUE(ShapeOverlap::BoxSphere(At(kUnitBox, {0, 0, 0}), nearCorner, 0.26f));
    // The radius of 0.26 covers the sharp gap of 0.25 but not the rounded one of 0.323. The next
    // check uses about 0.333 and reaches it again.
    EXPECT_FALSE(ShapeOverlap::BoxSphere(box, nearCorner, 0.26f));
    EXPECT_TRUE(ShapeOverlap::BoxSphere(box, nearCorner, 0.25f + 0.1f * (std::sqrt(3.0f) - 1.0f) + 0.01f));
    // A rounding larger than the box is held to its smallest half extent.
    PlacedShape thin = At(PhysicsShape::Box({1.0f, 0.1f, 1.0f}), {0, 0, 0});
    thin.Rounding = 5.0f;
    // The smallest half extent is 0.05, so the rounding of 5 acts as 0.05 and the top face stays
    // at y = 0.05. The sphere's lowest point is at 0.3 - 0.25 = 0.05 and touches; at 0.31 it
    // misses.
    EXPECT_TRUE(ShapeOverlap::BoxSphere(thin, {0, 0.3f, 0}, 0.25f));
    EXPECT_FALSE(ShapeOverlap::BoxSphere(thin, {0, 0.31f, 0}, 0.25f));
}

TEST(ShapeOverlap, CapsuleAgainstCapsuleAndSphere) {
    // The second argument is the total height including both caps, so the inner segment reaches 2
    // / 2 - 0.5 = 0.5 each way.
    const PhysicsShape player = PhysicsShape::Capsule(0.5f, 2.0f);  // caps centred at y = +-0.5
    const glm::quat lying = Turn(90, {0, 0, 1});                    // along x
    // Capsules overlap when their inner segments come as close as the sum of the radii. In the
    // parallel shifted row the segments end at y = 0.5 and start at 0.7, so the gap is (0.9, 0.2),
    // of length 0.92, below the sum of 1. The skew rows have a gap of 0.5 against sums of 0.48 and
    // 0.52.
    ExpectCases({
        {"side by side touching", At(player, {0, 1, 0}), At(player, {1.0f, 1, 0}), true},
        {"side by side apart", At(player, {0, 1, 0}), At(player, {1.01f, 1, 0}), false},
        {"stacked end to end", At(player, {0, 1, 0}), At(player, {0, 2.99f, 0}), true},
        {"stacked with a gap", At(player, {0, 1, 0}), At(player, {0, 3.01f, 0}), false},
        // A lying capsule across a standing one: closest points are the middle of one and the side of the other.
        {"crossed", At(player, {0, 0, 0}), At(player, {0, 0, 0.99f}, lying), true},
        {"crossed apart", At(player, {0, 0, 0}), At(player, {0, 0, 1.01f}, lying), false},
        // Lying capsule end: its cap centre is at x = 0.5 from its middle.
        {"end of a lying capsule", At(player, {0, 0, 0}, lying), At(PhysicsShape::Sphere(0.2f), {1.19f, 0, 0}), true},
        {"past the end of a lying capsule", At(player, {0, 0, 0}, lying), At(PhysicsShape::Sphere(0.2f), {1.21f, 0, 0}),
         false},
        {"parallel and shifted along the axis", At(player, {0, 0, 0}), At(player, {0.9f, 1.2f, 0}), true},
        // Skew capsules whose segments pass 0.5 apart at their middles.
        {"skew", At(PhysicsShape::Capsule(0.24f, 4.0f), {0, 0, 0}, Turn(90, {1, 0, 0})),
         At(PhysicsShape::Capsule(0.24f, 4.0f), {0, 0.5f, 0}, lying), false},
        {"skew touching", At(PhysicsShape::Capsule(0.26f, 4.0f), {0, 0, 0}, Turn(90, {1, 0, 0})),
         At(PhysicsShape::Capsule(0.26f, 4.0f), {0, 0.5f, 0}, lying), true},
        // Height of twice the radius: a sphere.
        {"degenerate capsule", At(PhysicsShape::Capsule(0.5f, 1.0f), {0, 0, 0}),
         At(PhysicsShape::Sphere(0.5f), {0.99f, 0, 0}), true},
        {"degenerate capsule apart", At(PhysicsShape::Capsule(0.5f, 1.0f), {0, 0, 0}),
         At(PhysicsShape::Sphere(0.5f), {0, 1.01f, 0}), false},
        {"spheres", At(PhysicsShape::Sphere(1.0f), {0, 0, 0}), At(PhysicsShape::Sphere(0.5f), {1.5f, 0, 0}), true},
        {"spheres apart", At(PhysicsShape::Sphere(1.0f), {0, 0, 0}), At(PhysicsShape::Sphere(0.5f), {0, 1.51f, 0}),
         false},
    });
}

TEST(ShapeOverlap, CapsuleAgainstBox) {
    const PhysicsShape player = PhysicsShape::Capsule(0.3f, 2.0f);  // caps centred at y = +-0.7
    // In the tilted rows the capsule is also slid 0.5 along its own axis. The point nearest the
    // corner then lies inside the segment, which reaches 0.7 each way, and not at a cap. The row
    // with the segment through the box has both ends outside, so testing the ends alone would miss
    // it. The turned site box puts its vertical edge at 3 * sqrt(2), about 4.24.
    ExpectCases({
        {"standing beside", At(kUnitBox, {0, 0, 0}), At(player, {0.85f, 0.5f, 0}), false},
        {"standing against", At(kUnitBox, {0, 0, 0}), At(player, {0.79f, 0.5f, 0}), true},
        {"reaching in from above", At(kUnitBox, {0, 0, 0}), At(player, {0, 1.49f, 0}), true},
        {"hovering above", At(kUnitBox, {0, 0, 0}), At(player, {0, 1.51f, 0}), false},
        // Lying along x over the top face: the whole segment is parallel to the face.
        {"lying on the top face", At(kUnitBox, {0, 0, 0}), At(player, {0.3f, 0.79f, 0}, Turn(90, {0, 0, 1})), true},
        {"lying clear of the top face", At(kUnitBox, {0, 0, 0}), At(player, {0.3f, 0.81f, 0}, Turn(90, {0, 0, 1})),
         false},
        // Tilted 45 degrees across the corner (0.5, 0.5, -0.5), passing it 0.29 or 0.31 away along the diagonal.
        {"tilted past a corner", At(kUnitBox, {0, 0, 0}),
         At(player,
            glm::vec3(0.5f) + glm::vec3(kSqrtHalf, kSqrtHalf, 0) * 0.29f - glm::vec3(0, 0, 0.5f) +
                glm::vec3(-kSqrtHalf, kSqrtHalf, 0) * 0.5f,
            Turn(45, {0, 0, 1})),
         true},
        {"tilted clear of a corner", At(kUnitBox, {0, 0, 0}),
         At(player,
            glm::vec3(0.5f) + glm::vec3(kSqrtHalf, kSqrtHalf, 0) * 0.31f - glm::vec3(0, 0, 0.5f) +
                glm::vec3(-kSqrtHalf, kSqrtHalf, 0) * 0.5f,
            Turn(45, {0, 0, 1})),
         false},
        {"segment through the box", At(kUnitBox, {0, 0, 0}),
         At(PhysicsShape::Capsule(0.01f, 5.0f), {0.2f, 0, 0.1f}, Turn(37, {1, 0, 2})), true},
        {"scaled site box turned", At(PhysicsShape::Box({6, 2, 6}), {0, 1, 0}, Turn(45, {0, 1, 0})),
         At(PhysicsShape::Capsule(0.5f, 2.0f), {3.0f * std::sqrt(2.0f) + 0.49f, 1, 0}), true},
        {"scaled site box turned, missed", At(PhysicsShape::Box({6, 2, 6}), {0, 1, 0}, Turn(45, {0, 1, 0})),
         At(PhysicsShape::Capsule(0.5f, 2.0f), {3.0f * std::sqrt(2.0f) + 0.51f, 1, 0}), false},
    });
}

TEST(ShapeOverlap, SegmentBoxDistanceMatchesASampledMinimum) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    for (int i = 0; i < 300; ++i) {
        // Random components rarely form a unit quaternion, so the rotation is normalised before it
        // is used.
        const PlacedShape box = At(PhysicsShape::Box({0.5f + std::abs(u(rng)), 0.5f + std::abs(u(rng)), 1.0f}),
                                   {u(rng), u(rng), u(rng)}, glm::normalize(glm::quat(u(rng), u(rng), u(rng), u(rng))));
        const glm::vec3 p(u(rng) * 3, u(rng) * 3, u(rng) * 3);
        const glm::vec3 q(u(rng) * 3, u(rng) * 3, u(rng) * 3);
        float sampled = 1e9f;
        // The ends lie within 3 of the origin on each axis, so the segment is at most about 10.4
        // long and the samples at most 0.0026 apart. The nearest sample is thus within 0.0013 of
        // the true nearest point, which fits the tolerance of 0.002 below.
        for (int k = 0; k <= 4000; ++k) {
            sampled = std::min(sampled, ShapeOverlap::PointBoxDistanceSquared(box, p + (q - p) * (k / 4000.0f)));
        }
        const float exact = ShapeOverlap::SegmentBoxDistanceSquared(box, p, q);
        // A sampled minimum can only be too large, so the exact value must not exceed it beyond
        // rounding. This catches errors in one direction more tightly than the comparison of the
        // roots.
        EXPECT_LE(exact, sampled + 1e-5f) << i;
        EXPECT_NEAR(std::sqrt(exact), std::sqrt(sampled), 2e-3f) << i;
    }
}

// Bullet's own box-box test is sharp; it must agree wherever the shapes are not within a hair of touching.
TEST(ShapeOverlap, BoxBoxAgreesWithBulletOnRandomPoses) {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    // No object is added to this world. It only supplies the dispatcher and settings for testing
    // one pair at a time.
    btCollisionWorld world(&dispatcher, &broadphase, &configuration);
    struct Touch : btCollisionWorld::ContactResultCallback {
        bool Any = false;
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            // Bullet can also report points that are still a little apart, with a positive
            // distance. Only points at zero or negative distance count as touching.
            Any = Any || point.getDistance() <= 0;
            return 0;
        }
    };
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    // Works on a copy, so the original shape keeps its size. A negative amount grows the box
    // instead.
    auto shrunk = [](PlacedShape s, float by) {
        s.HalfExtents -= glm::vec3(by);
        return s;
    };
    int overlapping = 0;
    int checked = 0;
    for (int i = 0; i < 2000; ++i) {
        const glm::vec3 sizeA(0.2f + std::abs(u(rng)) * 2, 0.2f + std::abs(u(rng)) * 2, 0.2f + std::abs(u(rng)) * 2);
        const glm::vec3 sizeB(0.2f + std::abs(u(rng)) * 2, 0.2f + std::abs(u(rng)) * 2, 0.2f + std::abs(u(rng)) * 2);
        const glm::quat ra = glm::normalize(glm::quat(u(rng), u(rng), u(rng), u(rng)));
        const glm::quat rb = glm::normalize(glm::quat(u(rng), u(rng), u(rng), u(rng)));
        const glm::vec3 pb(u(rng) * 2.5f, u(rng) * 2.5f, u(rng) * 2.5f);
        const PlacedShape a = At(PhysicsShape::Box(sizeA), {0, 0, 0}, ra);
        const PlacedShape b = At(PhysicsShape::Box(sizeB), pb, rb);
        // Boxes that still overlap after losing 0.005 on every side are clearly in; boxes still
        // apart after gaining as much are clearly out. Poses between the two are skipped, because
        // rounding could tip either implementation there.
        const bool clearlyIn = ShapeOverlap::BoxBox(shrunk(a, 0.005f), shrunk(b, 0.005f));
        const bool clearlyOut = !ShapeOverlap::BoxBox(shrunk(a, -0.005f), shrunk(b, -0.005f));
        if (!clearlyIn && !clearlyOut) {
            continue;
        }
        // btBoxShape takes half extents, while the sizes here are full edge lengths.
        btBoxShape shapeA(btVector3(sizeA.x, sizeA.y, sizeA.z) * 0.5f);
        btBoxShape shapeB(btVector3(sizeB.x, sizeB.y, sizeB.z) * 0.5f);
        shapeA.setMargin(0);  // sharp, whichever algorithm Bullet picks
        shapeB.setMargin(0);
        btCollisionObject objectA;
        btCollisionObject objectB;
        objectA.setCollisionShape(&shapeA);
        objectB.setCollisionShape(&shapeB);
        // Bullet's quaternion takes w last, unlike the glm constructor, so the components are
        // passed by name.
        objectA.setWorldTransform(btTransform(btQuaternion(ra.x, ra.y, ra.z, ra.w)));
        objectB.setWorldTransform(btTransform(btQuaternion(rb.x, rb.y, rb.z, rb.w), btVector3(pb.x, pb.y, pb.z)));
        Touch touch;
        world.contactPairTest(&objectA, &objectB, touch);
        // Undecided poses were skipped, so clearlyIn being false means clearly out here and one
        // flag serves as the expected answer for both checks.
        EXPECT_EQ(touch.Any, clearlyIn) << i;
        EXPECT_EQ(ShapeOverlap::BoxBox(a, b), clearlyIn) << i;
        overlapping += clearlyIn ? 1 : 0;
        ++checked;
    }
    // The poses must exercise both answers.
    EXPECT_GT(overlapping, 200);
    // Without these two minimums, the loop could pass by skipping nearly every pose or by meeting
    // only one of the two answers.
    EXPECT_GT(checked - overlapping, 200);
}
