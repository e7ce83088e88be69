/*
 * Builds small scenes and checks what their transforms report: lookup by name and path, world
 * values derived from parents, reparenting, sibling order, Euler conversion and change tracking.
 * The first tests use fixed trees with numbers worked out by hand. The last one makes seeded
 * random changes and compares the reads with a plain recomputation up the parent chain and with a
 * small model of which nodes have moved. The tests share no scene: each one creates its own where
 * it needs one, and the references and pointers it keeps belong to objects of that scene.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>
#include <vector>

#include <glm/gtc/epsilon.hpp>

#include "platform/base/Log.h"
#include "platform/scene/Scene.h"

using namespace platform;

namespace {

// The tolerance is absolute and applies to each axis separately, so one axis that is off by eps or
// more is enough to fail.
bool Near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    return glm::all(glm::epsilonEqual(a, b, eps));
}

// First comes before the direct Target in child order and holds a Target of its own, so a plain
// depth-first walk would return the deeper one. The direct children have to be checked before any
// subtree is entered.
TEST(TransformFind, DirectChildWinsOverDeeperMatchInEarlierChild) {
    Scene scene("s");
    GameObject& root = scene.CreateGameObject("Root");
    GameObject& first = root.CreateChild("First");
    GameObject& deep = first.CreateChild("Target");
    GameObject& direct = root.CreateChild("Target");
    EXPECT_EQ(root.GetTransform().Find("Target"), &direct.GetTransform());
    EXPECT_NE(root.GetTransform().Find("Target"), &deep.GetTransform());
}

TEST(TransformFind, DepthFirstInChildOrderWithDirectFirstAtEveryLevel) {
    Scene scene("s");
    GameObject& root = scene.CreateGameObject("Root");
    GameObject& a = root.CreateChild("A");
    GameObject& b = root.CreateChild("B");
    GameObject& aDeep = a.CreateChild("A1").CreateChild("X");  // depth 3 under A
    b.CreateChild("X");                                        // depth 2 under B
    // A's subtree is searched completely before B's.
    EXPECT_EQ(root.GetTransform().Find("X"), &aDeep.GetTransform());
    // Added after the first lookup and behind A1 in child order, so the changed answer shows both
    // that Find sees new children and that the direct match is taken before A1's subtree is
    // entered.
    GameObject& aDirect = a.CreateChild("X");
    // Inside A its direct child beats its grandchild.
    EXPECT_EQ(root.GetTransform().Find("X"), &aDirect.GetTransform());
    EXPECT_EQ(root.GetTransform().Find("Missing"), nullptr);
    EXPECT_EQ(root.GetTransform().Find("Root"), nullptr) << "the transform itself is not its own child";
}

// A path with a slash is matched step by step through direct children, without the deep search
// that a single name gets. Empty steps are skipped, so "Body//Arm" equals "Body/Arm" and "Body/"
// equals "Body", but a path made only of empty steps finds nothing rather than the starting
// transform.
TEST(TransformFind, PathsFollowDirectChildren) {
    Scene scene("s");
    GameObject& root = scene.CreateGameObject("Root");
    GameObject& body = root.CreateChild("Body");
    GameObject& arm = body.CreateChild("Arm");
    GameObject& hand = arm.CreateChild("Hand");
    struct Case {
        const char* path;
        Transform* expected;
    };
    const Case cases[] = {
        {"Body/Arm/Hand", &hand.GetTransform()},
        {"Body/Arm", &arm.GetTransform()},
        {"Arm/Hand", nullptr},   // Arm is not a direct child of Root
        {"Body/Hand", nullptr},  // nor Hand of Body
        {"Body//Arm", &arm.GetTransform()},
        {"Body/", &body.GetTransform()},
        {"/", nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(root.GetTransform().Find(c.path), c.expected) << c.path;
    }
}

TEST(Transform, WorldValuesFollowParentsAndStayFreshAfterChanges) {
    Scene scene("s");
    GameObject& parent = scene.CreateGameObject("P");
    GameObject& child = parent.CreateChild("C");
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    parent.GetTransform().SetLocalEulerAngles({0, 90, 0});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    // Traced through the parent: (0,0,1) is scaled to (0,0,2), turned to (2,0,0) and moved by
    // (10,0,0), which gives (12,0,0).
    child.GetTransform().SetLocalPosition({0, 0, 1});
    // Yaw 90 turns +z into +x; scale 2 doubles it.
    EXPECT_TRUE(Near(child.GetTransform().Position(), {12, 0, 0}));
    EXPECT_TRUE(Near(child.GetTransform().LossyScale(), {2, 2, 2}));
    EXPECT_TRUE(Near(child.GetTransform().Forward(), {1, 0, 0}));
    // A cached child matrix must see a later parent move.
    parent.GetTransform().SetLocalPosition({0, 5, 0});
    // The reads above may have filled a cache in the child. Only the parent's offset changed, so
    // the turned and scaled part (2,0,0) stays and (0,5,0) is added.
    EXPECT_TRUE(Near(child.GetTransform().Position(), {2, 5, 0}));
    // SetPosition takes a world position, so the local one has to be solved through the parent:
    // (0,-5,0) relative to it, unchanged by the yaw and halved by the scale, gives a local
    // (0,-2.5,0).
    child.GetTransform().SetPosition({0, 0, 0});
    EXPECT_TRUE(Near(child.GetTransform().Position(), {0, 0, 0}));
    // The child still inherits the parent's yaw and scale here, so the round trip has to undo a
    // rotation and a scale and not just an offset.
    EXPECT_TRUE(
        Near(child.GetTransform().InverseTransformPoint(child.GetTransform().TransformPoint({1, 2, 3})), {1, 2, 3}));
}

// The second argument of SetParent picks what survives the move: true keeps the world placement
// and recomputes the local values, false keeps the local values and lets the world placement
// change.
TEST(Transform, SetParentKeepsWorldPlacementOrLocalValues) {
    Scene scene("s");
    GameObject& a = scene.CreateGameObject("A");
    GameObject& b = scene.CreateGameObject("B");
    a.GetTransform().SetLocalPosition({5, 0, 0});
    a.GetTransform().SetLocalEulerAngles({0, 90, 0});
    b.GetTransform().SetLocalPosition({1, 2, 3});

    // The offset from A is (-4,2,3). Undoing A's yaw of 90 turns it into a local position of
    // (-3,2,-4), while the world position stays (1,2,3).
    ASSERT_TRUE(b.GetTransform().SetParent(&a.GetTransform(), true));
    EXPECT_TRUE(Near(b.GetTransform().Position(), {1, 2, 3}));
    EXPECT_EQ(scene.RootCount(), 1u);

    // A null parent makes B a root again. With false its local numbers are kept and, without a
    // parent, are also its world position.
    ASSERT_TRUE(b.GetTransform().SetParent(nullptr, false));
    EXPECT_TRUE(Near(b.GetTransform().Position(), b.GetTransform().LocalPosition()));
    EXPECT_EQ(scene.RootCount(), 2u);

    b.GetTransform().SetLocalPosition({0, 0, 1});
    ASSERT_TRUE(b.GetTransform().SetParent(&a.GetTransform(), false));
    EXPECT_TRUE(Near(b.GetTransform().LocalPosition(), {0, 0, 1}));
    // A's yaw turns the local (0,0,1) into (1,0,0), and A's own x of 5 makes it 6.
    EXPECT_TRUE(Near(b.GetTransform().Position(), {6, 0, 0}));
}

// Both a descendant and the transform itself are refused as the new parent. A refusal returns
// false, leaves the tree as it was and is logged.
TEST(Transform, SetParentRefusesCycles) {
    LogCapture log;
    Scene scene("s");
    GameObject& a = scene.CreateGameObject("A");
    GameObject& b = a.CreateChild("B");
    GameObject& c = b.CreateChild("C");
    EXPECT_FALSE(a.GetTransform().SetParent(&c.GetTransform()));
    EXPECT_FALSE(a.GetTransform().SetParent(&a.GetTransform()));
    EXPECT_EQ(c.GetTransform().Parent(), &b.GetTransform());
    EXPECT_EQ(a.GetTransform().Parent(), nullptr);
    // The count is for this exact text, which names A and C, so the attempt to parent A to itself
    // does not add to it.
    EXPECT_EQ(log.Count("Can not set the parent of 'A' to 'C': it would be its own ancestor."), 1);
}

TEST(Transform, EulerAnglesRoundTrip) {
    const glm::vec3 cases[] = {{0, 0, 0}, {30, 45, 60}, {10, 200, 350}, {80, 10, 20}};
    for (const glm::vec3& euler : cases) {
        const glm::quat q = Transform::EulerToQuat(euler);
        const glm::quat back = Transform::EulerToQuat(Transform::QuatToEuler(q));
        // Different angles can describe one rotation, so the rotations are compared and not the
        // angles. A quaternion and its negative also mean the same rotation, so the dot product of
        // two equal ones may be 1 or -1.
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-4f) << euler.x << "," << euler.y << "," << euler.z;
    }
}

// Moving the last child to index 0 shifts the others back without reordering them: 0, 1, 2 becomes
// 2, 0, 1. An index past the end gives null from GetChild.
TEST(Transform, SiblingOrderIsKeptAndChangeable) {
    Scene scene("s");
    GameObject& root = scene.CreateGameObject("Root");
    root.CreateChild("0");
    root.CreateChild("1");
    GameObject& two = root.CreateChild("2");
    two.GetTransform().SetSiblingIndex(0);
    ASSERT_EQ(root.GetTransform().ChildCount(), 3u);
    EXPECT_EQ(root.GetTransform().GetChild(0)->GetGameObject().Name(), "2");
    EXPECT_EQ(root.GetTransform().GetChild(1)->GetGameObject().Name(), "0");
    EXPECT_EQ(two.GetTransform().GetSiblingIndex(), 0);
    EXPECT_EQ(root.GetTransform().GetChild(7), nullptr);
}

// World values worked out from the local ones up the parent chain, with no caching at all.
glm::mat4 WorldOf(const Transform& node) {
    glm::mat4 local = glm::mat4_cast(node.LocalRotation());
    // glm stores matrices by column, so scaling the first three columns applies the scale before
    // the rotation. With the position in the fourth column the result is translation * rotation *
    // scale.
    local[0] *= node.LocalScale().x;
    local[1] *= node.LocalScale().y;
    local[2] *= node.LocalScale().z;
    local[3] = glm::vec4(node.LocalPosition(), 1.0f);
    return node.Parent() != nullptr ? WorldOf(*node.Parent()) * local : local;
}

// Multiplies the quaternions alone, parent on the left, so no scale has to be taken out of a
// matrix first. The recursion ends at the root.
glm::quat RotationOf(const Transform& node) {
    return node.Parent() != nullptr ? RotationOf(*node.Parent()) * node.LocalRotation() : node.LocalRotation();
}

// Random moves, reparentings and reads on a small tree: every read must see fresh world values, a change stamp
// that moved exactly when the transform or a parent changed since the last look, and a changed flag that is set
// by every such change. Markings stop early below transforms nobody has looked at, so reads in any order and at
// any depth must still see everything.
TEST(Transform, MarkingsReachEveryTransformSomeoneLooksAt) {
    Scene scene("s");
    std::vector<Transform*> nodes;
    nodes.push_back(&scene.CreateGameObject("n0").GetTransform());
    nodes.push_back(&scene.CreateGameObject("n1").GetTransform());
    // Node i hangs under node i/2-1: n2 and n3 under n0, n4 and n5 under n1, n6 and n7 under n2,
    // n8 and n9 under n3. That gives two roots and chains up to three deep before the reparenting
    // starts.
    for (int i = 2; i < 10; ++i) {
        GameObject& parent = nodes[static_cast<std::size_t>(i) / 2 - 1]->GetGameObject();
        nodes.push_back(&parent.CreateChild("n" + std::to_string(i)).GetTransform());
    }
    // What the test expects of one node. Stamp is empty until the first look, as there is nothing
    // to compare with yet. The two flags are separate because reading the stamp resets only
    // MovedSince and ClearChanged resets only HasChanged, which starts true for a new transform.
    struct Seen {
        std::optional<std::uint64_t> Stamp;
        bool MovedSince = false;
        bool HasChanged = true;
    };
    std::vector<Seen> seen(nodes.size());
    // Remembers the transform each stamp was first read from, for the whole run, so a stamp that
    // turns up later on another transform is caught.
    std::map<std::uint64_t, Transform*> stampOwners;
    // Marks the changed node and everything below it. This relies on IsChildOf being true for the
    // node itself; otherwise the node that was moved would be left out.
    auto moved = [&](const Transform& changed) {
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            if (nodes[i]->IsChildOf(changed)) {
                seen[i].MovedSince = true;
                seen[i].HasChanged = true;
            }
        }
    };

    // The fixed seed makes a failing step repeatable with the same standard library. The float
    // distribution is not specified exactly, so another library may take a different course.
    std::mt19937 random(12345);
    auto pick = [&](std::size_t count) { return static_cast<std::size_t>(random() % count); };
    auto value = [&] { return std::uniform_real_distribution<float>(-3.0f, 3.0f)(random); };
    for (int step = 0; step < 5000; ++step) {
        const std::size_t index = pick(nodes.size());
        Transform& node = *nodes[index];
        const std::string where = "step " + std::to_string(step) + " node " + std::to_string(index);
        switch (pick(8)) {
            case 0:
                node.SetLocalPosition({value(), value(), value()});
                moved(node);
                break;
            case 1:
                // Four random floats are not a unit quaternion, and only a unit one is a pure
                // rotation.
                node.SetLocalRotation(glm::normalize(glm::quat(value(), value(), value(), value())));
                moved(node);
                break;
            case 2: {
                Transform* parent = pick(4) == 0 ? nullptr : nodes[pick(nodes.size())];
                // An unchanged parent or one inside the node's own subtree, the node included, is
                // passed over. The break leaves the switch, so such a step changes nothing and the
                // model stays as it is.
                if (parent == node.Parent() || (parent != nullptr && parent->IsChildOf(node))) {
                    break;
                }
                // Keeping the local values means that the world values follow the new parent. A
                // failure here ends the test, since the model would no longer match the tree.
                ASSERT_TRUE(node.SetParent(parent, false)) << where;
                moved(node);
                break;
            }
            case 3: {
                const std::uint64_t stamp = node.ChangeStamp();
                if (seen[index].Stamp) {
                    if (seen[index].MovedSince) {
                        EXPECT_NE(stamp, *seen[index].Stamp) << where;
                    } else {
                        EXPECT_EQ(stamp, *seen[index].Stamp) << where;
                    }
                }
                // emplace leaves an existing entry alone, so an unchanged node may show its old
                // stamp again, but a second node may not.
                const auto [owner, fresh] = stampOwners.emplace(stamp, &node);
                EXPECT_TRUE(fresh || owner->second == &node) << where << ": a stamp seen on two transforms";
                seen[index].Stamp = stamp;
                seen[index].MovedSince = false;
                break;
            }
            case 4:
                EXPECT_TRUE(Near(node.Position(), glm::vec3(WorldOf(node)[3]))) << where;
                break;
            case 5:
                EXPECT_NEAR(std::abs(glm::dot(node.Rotation(), RotationOf(node))), 1.0f, 1e-4f) << where;
                break;
            case 6: {
                const glm::vec3 point(1.0f, 2.0f, 3.0f);
                // The tolerance is ten times wider than elsewhere, as inverting a float matrix
                // adds rounding errors of its own.
                EXPECT_TRUE(Near(node.InverseTransformPoint(point),
                                 glm::vec3(glm::inverse(WorldOf(node)) * glm::vec4(point, 1.0f)), 1e-3f))
                    << where;
                break;
            }
            case 7:
                // The flag is compared before it is cleared, and the model clears it for this node
                // only, so parents and children must keep theirs.
                EXPECT_EQ(node.HasChanged(), seen[index].HasChanged) << where;
                node.ClearChanged();
                seen[index].HasChanged = false;
                break;
        }
    }
}

}  // namespace
