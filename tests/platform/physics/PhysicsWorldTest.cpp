/*
 * Exercises PhysicsWorld directly, without scenes: trigger pairs and their events, the layer
 * matrix, rigid-body motion, raycasts and the handling of bad input. Tests fill a ColliderDesc,
 * create colliders from it, change them through their ids and call Step, which is where overlaps
 * are compared with the previous step and turned into enter and exit events. Events are read
 * either from the callback, which accumulates over steps, or from LastTriggerEvents, which covers
 * the latest step alone. Changes to pose, layer, shape or activity therefore need a following Step
 * before they show up as events, while raycasts and getters answer at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/physics/PhysicsWorld.h"

using platform::BodyType;
using platform::ColliderDesc;
using platform::ColliderId;
using platform::ForceMode;
using platform::PhysicsLayers;
using platform::PhysicsShape;
using platform::PhysicsWorld;
using platform::TriggerEvent;
using platform::TriggerPhase;

namespace {

// The size is the full edge length, so the default box reaches 0.5 from its centre and two of them
// overlap while their centres are less than 1 apart along an axis. The body is kinematic: it stays
// where SetPose puts it and gravity does not move it.
ColliderDesc Trigger(std::int64_t handle, const glm::vec3& position, int layer = 0, float size = 1.0f) {
    ColliderDesc d;
    d.Shape = PhysicsShape::Box(glm::vec3(size));
    d.Body = BodyType::Kinematic;
    d.IsTrigger = true;
    d.Layer = layer;
    d.UserHandle = handle;
    d.Position = position;
    return d;
}

ColliderDesc Ground(std::int64_t handle = 1) {
    ColliderDesc d;
    d.Shape = PhysicsShape::Box(glm::vec3(40.0f, 1.0f, 40.0f));
    d.Body = BodyType::Static;
    d.Layer = PhysicsLayers::Ground;
    d.UserHandle = handle;
    d.Position = glm::vec3(0.0f, -0.5f, 0.0f);  // top face at y = 0
    return d;
}

// Flattens events into text such as "enter 10-20;exit 10-20;", so one comparison checks phase,
// handles, order and count together. HandleA is the lower handle of the pair in the expectations
// below, whichever collider was created first.
std::string Describe(const std::vector<TriggerEvent>& events) {
    std::string text;
    for (const TriggerEvent& e : events) {
        text += e.Phase == TriggerPhase::Enter ? "enter " : "exit ";
        text += std::to_string(e.HandleA) + "-" + std::to_string(e.HandleB) + ";";
    }
    return text;
}

void StepMany(PhysicsWorld& world, int steps) {
    for (int i = 0; i < steps; ++i) {
        world.Step();
    }
}

}  // namespace

TEST(PhysicsLayers, TableMapsNamesToBitsBothWays) {
    EXPECT_EQ(PhysicsLayers::NameToLayer("Default"), 0);
    EXPECT_EQ(PhysicsLayers::NameToLayer("Ground"), PhysicsLayers::Ground);
    EXPECT_EQ(PhysicsLayers::NameToLayer("Build"), PhysicsLayers::Build);
    EXPECT_EQ(PhysicsLayers::NameToLayer("Foods"), PhysicsLayers::Foods);
    EXPECT_EQ(PhysicsLayers::NameToLayer("SimulatedPhysics"), PhysicsLayers::SimulatedPhysics);
    EXPECT_EQ(PhysicsLayers::NameToLayer("MenuScene"), 13);
    EXPECT_EQ(PhysicsLayers::NameToLayer("MenuModel"), 14);
    // An unknown name gives -1, which is no valid shift count. GetMask below leaves such a name
    // out, so "Nope" adds no bit.
    EXPECT_EQ(PhysicsLayers::NameToLayer("NoSuchLayer"), -1);
    EXPECT_EQ(PhysicsLayers::LayerToName(PhysicsLayers::Foods), "Foods");
    EXPECT_EQ(PhysicsLayers::LayerToName(31), "");
    EXPECT_EQ(PhysicsLayers::GetMask({"Default", "Ground", "Build", "Nope"}),
              (1u << 0) | (1u << PhysicsLayers::Ground) | (1u << PhysicsLayers::Build));
}

TEST(PhysicsWorld, TriggerPairEntersOnceAndExitsOnce) {
    PhysicsWorld world;
    // The boxes span x = -0.5 to 0.5 and 4.5 to 5.5, so the first step finds a gap of 4 and
    // reports nothing.
    ColliderId a = world.CreateCollider(Trigger(10, {0, 0, 0}));
    world.CreateCollider(Trigger(20, {5, 0, 0}));
    std::vector<TriggerEvent> seen;
    world.SetTriggerCallback([&](const TriggerEvent& e) { seen.push_back(e); });

    world.Step();
    EXPECT_TRUE(seen.empty());

    // With its centre at 4.5 the box spans 4 to 5 and reaches 0.5 into the other one.
    world.SetPose(a, {4.5f, 0, 0}, glm::quat(1, 0, 0, 0));
    StepMany(world, 5);  // stays inside: one enter only
    EXPECT_EQ(Describe(seen), "enter 10-20;");

    world.SetPose(a, {-5, 0, 0}, glm::quat(1, 0, 0, 0));
    StepMany(world, 3);
    // The callback log runs over the whole test. Three steps apart add a single exit, just as five
    // steps inside added a single enter.
    EXPECT_EQ(Describe(seen), "enter 10-20;exit 10-20;");
}

TEST(PhysicsWorld, APairIsTrackedOnlyWhileOneSideListens) {
    PhysicsWorld world;
    ColliderDesc deaf = Trigger(2, glm::vec3(0.0f));
    deaf.Listens = false;
    const ColliderId a = world.CreateCollider(deaf);
    ColliderDesc other = Trigger(3, glm::vec3(0.5f, 0.0f, 0.0f));
    other.Listens = false;
    const ColliderId b = world.CreateCollider(other);
    world.Step();
    EXPECT_EQ(Describe(world.LastTriggerEvents()), "");
    // The boxes do overlap, with centres 0.5 apart and edges of 1. IsOverlapping is still false,
    // so it answers for tracked pairs and not for bare geometry.
    EXPECT_FALSE(world.IsOverlapping(a, b));

    // Starting to listen while already overlapping is a fresh contact; stopping ends it.
    ASSERT_TRUE(world.SetListens(b, true));
    world.Step();
    EXPECT_EQ(Describe(world.LastTriggerEvents()), "enter 2-3;");
    world.Step();
    EXPECT_EQ(Describe(world.LastTriggerEvents()), "");
    ASSERT_TRUE(world.SetListens(b, false));
    world.Step();
    EXPECT_EQ(Describe(world.LastTriggerEvents()), "exit 2-3;");
    EXPECT_FALSE(world.Listens(b));
}

TEST(PhysicsWorld, ABodyNoOneListensToStillLandsOnTheGround) {
    PhysicsWorld world;
    ColliderDesc ground = Ground();
    ground.Listens = false;
    world.CreateCollider(ground);
    ColliderDesc food = Trigger(2, glm::vec3(0.0f, 3.0f, 0.0f));
    food.IsTrigger = false;
    food.Body = BodyType::Dynamic;
    food.Listens = false;
    const ColliderId body = world.CreateCollider(food);
    // Listening affects trigger reports alone and must not switch off solid contact. The box has
    // an edge of 1, so it comes to rest with its centre 0.5 above the ground's top face at y = 0.
    StepMany(world, 150);
    EXPECT_NEAR(world.GetPose(body)->Position.y, 0.5f, 0.05f);
}

TEST(PhysicsWorld, SolidPairsWithoutTriggerNeverReport) {
    PhysicsWorld world;
    ColliderDesc a = Trigger(1, {0, 0, 0});
    ColliderDesc b = Trigger(2, {0.5f, 0, 0});
    // The boxes overlap by half their width, but a pair needs at least one trigger to be reported.
    a.IsTrigger = false;
    b.IsTrigger = false;
    world.CreateCollider(a);
    world.CreateCollider(b);
    StepMany(world, 3);
    EXPECT_TRUE(world.LastTriggerEvents().empty());
}

TEST(PhysicsWorld, LayerMatrixDecidesWhetherAPairReports) {
    // A row without disable expects the default matrix to let the pair through. Rows with disable
    // clear one cell first, given in either order, on the diagonal or at the highest layer index,
    // 31.
    struct Case {
        int layerA;
        int layerB;
        bool disable;  // clear the matrix cell before the step
        bool reports;
    };
    const Case cases[] = {
        {0, 0, false, true},
        {PhysicsLayers::Foods, PhysicsLayers::Build, false, true},
        {PhysicsLayers::Foods, PhysicsLayers::Build, true, false},
        {PhysicsLayers::Build, PhysicsLayers::Foods, true, false},  // symmetric
        {PhysicsLayers::Foods, PhysicsLayers::Foods, true, false},
        {31, 0, true, false},
    };
    for (const Case& c : cases) {
        // Each row gets its own world, so a cell cleared for one row cannot silence the next.
        PhysicsWorld world;
        if (c.disable) {
            world.SetLayerCollision(c.layerA, c.layerB, false);
        }
        world.CreateCollider(Trigger(1, {0, 0, 0}, c.layerA));
        world.CreateCollider(Trigger(2, {0.2f, 0, 0}, c.layerB));
        int count = 0;
        world.SetTriggerCallback([&](const TriggerEvent&) { ++count; });
        StepMany(world, 3);
        // The count covers three steps. A reporting pair gives one enter and then stays silent,
        // hence 1 and not 3.
        EXPECT_EQ(count, c.reports ? 1 : 0) << c.layerA << "/" << c.layerB;
    }
}

TEST(PhysicsWorld, ClearingTheMatrixWhileOverlappingEndsThePairAndRestoringStartsItAgain) {
    PhysicsWorld world;
    world.CreateCollider(Trigger(1, {0, 0, 0}, PhysicsLayers::Foods));
    world.CreateCollider(Trigger(2, {0, 0, 0}, PhysicsLayers::Build));
    std::vector<TriggerEvent> seen;
    world.SetTriggerCallback([&](const TriggerEvent& e) { seen.push_back(e); });
    world.Step();
    // The cell is written as Build, Foods and read back as Foods, Build, so both orders must
    // address the same entry.
    world.SetLayerCollision(PhysicsLayers::Build, PhysicsLayers::Foods, false);
    EXPECT_FALSE(world.GetLayerCollision(PhysicsLayers::Foods, PhysicsLayers::Build));
    world.Step();
    world.SetLayerCollision(PhysicsLayers::Build, PhysicsLayers::Foods, true);
    world.Step();
    // Neither box moved. The matrix is consulted again for a running pair in every step, so
    // clearing the cell counts as an exit and restoring it as a new enter.
    EXPECT_EQ(Describe(seen), "enter 1-2;exit 1-2;enter 1-2;");
}

TEST(PhysicsWorld, EventsAreSortedByHandleWithExitsFirst) {
    PhysicsWorld world;
    // Created in a scrambled order on purpose.
    ColliderId player = world.CreateCollider(Trigger(50, {0, 0, 0}));
    world.CreateCollider(Trigger(30, {0, 0, 0.2f}));
    world.CreateCollider(Trigger(70, {0.2f, 0, 0}));
    world.Step();
    // Events are ordered by the lower handle, then by the higher one. Creation order was 50, 30,
    // 70, so the result cannot simply follow the slots.
    EXPECT_EQ(Describe(world.LastTriggerEvents()), "enter 30-50;enter 30-70;enter 50-70;");

    // The player moves from the two volumes near the origin into the one at x = 10 within one step.
    world.CreateCollider(Trigger(5, {10, 0, 0}));
    world.SetPose(player, {10, 0, 0}, glm::quat(1, 0, 0, 0));
    world.Step();
    // Exits come before enters even though 5-50 has the lowest handle. A listener that tracks its
    // current contact thus sees the old one end before the new one begins. The pair 30-70 did not
    // change and is absent.
    EXPECT_EQ(Describe(world.LastTriggerEvents()), "exit 30-50;exit 50-70;enter 5-50;");
}

TEST(PhysicsWorld, DeactivatingEndsPairsAndReactivatingAfterAStepStartsThemAgain) {
    PhysicsWorld world;
    ColliderId box = world.CreateCollider(Trigger(1, {0, 0, 0}));
    world.CreateCollider(Trigger(2, {0, 0, 0}));
    world.Step();
    ASSERT_EQ(Describe(world.LastTriggerEvents()), "enter 1-2;");

    world.SetActive(box, false);
    EXPECT_FALSE(world.IsActive(box));
    // Deactivation by itself sends nothing; the exit is produced by the next step.
    world.Step();
    EXPECT_EQ(Describe(world.LastTriggerEvents()), "exit 1-2;");
    world.SetActive(box, true);
    world.Step();
    EXPECT_EQ(Describe(world.LastTriggerEvents()), "enter 1-2;");

    // Off and on again between two steps: the pair simply continues.
    world.SetActive(box, false);
    world.SetActive(box, true);
    // The step compares the state it finds with that of the previous step, so a toggle completed
    // in between leaves no trace.
    world.Step();
    EXPECT_TRUE(world.LastTriggerEvents().empty());
}

TEST(PhysicsWorld, DestroyingDuringACallbackIsSafeAndSkipsItsPendingEnters) {
    PhysicsWorld world;
    ColliderId food = world.CreateCollider(Trigger(1, {0, 0, 0}));
    world.CreateCollider(Trigger(2, {0, 0, 0}));
    world.CreateCollider(Trigger(3, {0, 0, 0}));
    std::vector<TriggerEvent> seen;
    world.SetTriggerCallback([&](const TriggerEvent& e) {
        seen.push_back(e);
        // The phase check matters because the later exit also carries handle 1. Without it, the
        // callback would try to destroy the food again and create another collider.
        if (e.Phase == TriggerPhase::Enter && e.HandleA == 1) {
            // The owner of the food hides it on its first contact.
            EXPECT_TRUE(world.DestroyCollider(food));
            EXPECT_FALSE(world.IsAlive(food));
            EXPECT_FALSE(world.DestroyCollider(food));
            // Handing out a fresh collider from inside the callback must not reuse the slot yet.
            ColliderId fresh = world.CreateCollider(Trigger(9, {100, 0, 0}));
            // Slots freed during delivery are held back, so an event still pending for the old
            // index cannot be mistaken for one about the new collider.
            EXPECT_NE(fresh.Index, food.Index);
        }
    });
    world.Step();
    // 1-3 was never delivered because 1 was gone; 2-3 still was.
    EXPECT_EQ(Describe(seen), "enter 1-2;enter 2-3;");
    seen.clear();
    world.Step();
    // An enter that was delivered gets its matching exit in the next step, even though the
    // collider is gone. The pair 1-3 never got its enter, so it gets no exit either.
    EXPECT_EQ(Describe(seen), "exit 1-2;");
    world.Step();
    EXPECT_TRUE(world.LastTriggerEvents().empty());
    // Colliders 2 and 3 remain, together with the one created inside the callback.
    EXPECT_EQ(world.ColliderCount(), 3);
}

TEST(PhysicsWorld, StaleIdsAreRejectedAfterTheSlotIsReused) {
    PhysicsWorld world;
    ColliderId first = world.CreateCollider(Trigger(1, {0, 0, 0}));
    world.DestroyCollider(first);
    ColliderId second = world.CreateCollider(Trigger(2, {0, 0, 0}));
    // Outside a callback the freed slot is reused at once. The index is then the same and only the
    // generation tells the old id from the new one.
    EXPECT_EQ(first.Index, second.Index);
    EXPECT_NE(first.Generation, second.Generation);
    // A stale id must fail the call instead of moving the collider that now lives in its slot.
    EXPECT_FALSE(world.SetPose(first, {1, 1, 1}, glm::quat(1, 0, 0, 0)));
    EXPECT_FALSE(world.GetUserHandle(first).has_value());
    EXPECT_EQ(world.GetUserHandle(second), 2);
}

TEST(PhysicsWorld, DynamicBodyFallsOntoGroundAndRests) {
    PhysicsWorld world;
    world.CreateCollider(Ground());
    ColliderDesc d;
    d.Shape = PhysicsShape::Box(glm::vec3(0.4f));
    d.Body = BodyType::Dynamic;
    d.Mass = 100.0f;
    d.Layer = PhysicsLayers::SimulatedPhysics;
    d.Position = {0, 3, 0};
    ColliderId food = world.CreateCollider(d);
    // Ten steps are 0.2 seconds, enough to show that the body is accelerating and not just
    // displaced.
    StepMany(world, 10);
    EXPECT_LT(world.GetPose(food)->Position.y, 3.0f);
    EXPECT_LT(world.GetVelocity(food).y, -1.0f);
    // Together with the first ten this makes 300 steps, or six seconds, which leaves time to land
    // and settle before position and speed are checked.
    StepMany(world, 290);
    const glm::vec3 rest = world.GetPose(food)->Position;
    EXPECT_NEAR(rest.y, 0.2f, 0.05f);  // half its height above the ground's top face
    EXPECT_NEAR(rest.x, 0.0f, 0.05f);
    EXPECT_LT(glm::length(world.GetVelocity(food)), 0.05f);
}

TEST(PhysicsWorld, BodyFallsThroughGroundOnALayerItDoesNotCollideWith) {
    PhysicsWorld world;
    world.SetLayerCollision(PhysicsLayers::Ground, PhysicsLayers::SimulatedPhysics, false);
    world.CreateCollider(Ground());
    ColliderDesc d;
    d.Shape = PhysicsShape::Sphere(0.2f);
    d.Body = BodyType::Dynamic;
    d.Layer = PhysicsLayers::SimulatedPhysics;
    d.Position = {0, 1, 0};
    ColliderId ball = world.CreateCollider(d);
    StepMany(world, 100);
    // The ground spans y = -1 to 0, so a ball below -5 has passed right through it and is not
    // merely sunk into it.
    EXPECT_LT(world.GetPose(ball)->Position.y, -5.0f);
}

TEST(PhysicsWorld, VelocityChangeIgnoresMassWhileImpulseDoesNot) {
    PhysicsWorld world;
    // Without gravity the velocities below come from the applied forces alone.
    world.SetGravity({0, 0, 0});
    ColliderDesc d;
    d.Shape = PhysicsShape::Sphere(0.5f);
    d.Body = BodyType::Dynamic;
    d.Mass = 100.0f;
    ColliderId heavy = world.CreateCollider(d);
    // Ten units of distance keep the two spheres from touching, so neither disturbs the other's
    // motion.
    d.Position = {10, 0, 0};
    ColliderId other = world.CreateCollider(d);

    world.AddForce(heavy, {0, 0, 0.5f}, ForceMode::VelocityChange);
    world.AddForce(other, {0, 0, 0.5f}, ForceMode::Impulse);
    EXPECT_NEAR(world.GetVelocity(heavy).z, 0.5f, 1e-5f);
    // An impulse is divided by the mass: 0.5 / 100 = 0.005. The velocity change above is taken as
    // it is, giving 0.5. Both are readable before any step has run.
    EXPECT_NEAR(world.GetVelocity(other).z, 0.005f, 1e-6f);

    // For torque, VelocityChange likewise sets the angular speed without regard to the body's
    // inertia.
    world.AddTorque(heavy, {0, 5, 0}, ForceMode::VelocityChange);
    EXPECT_NEAR(world.GetAngularVelocity(heavy).y, 5.0f, 1e-5f);

    StepMany(world, 50);  // one second
    EXPECT_NEAR(world.GetPose(heavy)->Position.z, 0.5f, 0.02f);

    // Rigid-body calls on a collider that is no rigid body do nothing.
    ColliderId fixed = world.CreateCollider(Ground());
    EXPECT_FALSE(world.AddForce(fixed, {1, 0, 0}, ForceMode::VelocityChange));
    EXPECT_EQ(world.GetVelocity(fixed), glm::vec3(0.0f));
}

TEST(PhysicsWorld, TriggerBecomesSolidBodyAndBackLikeADroppedFood) {
    PhysicsWorld world;
    world.CreateCollider(Ground());
    ColliderDesc d = Trigger(7, {0, 2, 0}, PhysicsLayers::Foods, 0.4f);
    // A static body is not simulated, so the food can hang at y = 2 until it is dropped.
    d.Body = BodyType::Static;
    ColliderId food = world.CreateCollider(d);
    StepMany(world, 20);
    EXPECT_FLOAT_EQ(world.GetPose(food)->Position.y, 2.0f);  // a trigger without a body stays put

    // The collider is made solid and moved to its new layer before it becomes dynamic, so its
    // first simulated step already collides with the ground. The same id stays valid through all
    // these changes.
    world.SetTrigger(food, false);
    world.SetLayer(food, PhysicsLayers::SimulatedPhysics);
    ASSERT_TRUE(world.SetBodyType(food, BodyType::Dynamic, 100.0f));
    world.AddForce(food, {0, 0, 0.5f}, ForceMode::VelocityChange);
    StepMany(world, 150);
    const glm::vec3 landed = world.GetPose(food)->Position;
    EXPECT_NEAR(landed.y, 0.2f, 0.05f);
    // The push along z acts while the food falls, so it must land some way forward of where it was
    // released.
    EXPECT_GT(landed.z, 0.2f);

    ASSERT_TRUE(world.SetBodyType(food, BodyType::Static));
    world.SetTrigger(food, true);
    StepMany(world, 20);
    // The comparison is exact: once static again, the food must not drift or be pushed out of the
    // ground by even a rounding error. Its leftover velocity has to be cleared as well.
    EXPECT_EQ(world.GetPose(food)->Position, landed);
    EXPECT_EQ(world.GetVelocity(food), glm::vec3(0.0f));
}

TEST(PhysicsWorld, SleepAndWake) {
    PhysicsWorld world;
    ColliderDesc d;
    d.Shape = PhysicsShape::Sphere(0.5f);
    d.Body = BodyType::Dynamic;
    d.Position = {0, 5, 0};
    ColliderId ball = world.CreateCollider(d);
    world.Sleep(ball);
    EXPECT_TRUE(world.IsSleeping(ball));
    StepMany(world, 10);
    // A sleeping body is skipped by the simulation, so it hangs in mid-air and gravity does not
    // wake it.
    EXPECT_FLOAT_EQ(world.GetPose(ball)->Position.y, 5.0f);
    world.WakeUp(ball);
    EXPECT_FALSE(world.IsSleeping(ball));
    StepMany(world, 10);
    EXPECT_LT(world.GetPose(ball)->Position.y, 5.0f);
}

TEST(PhysicsWorld, RaycastReturnsFirstHitInTheLayerMask) {
    PhysicsWorld world;
    ColliderDesc near = Trigger(1, {0, 0, 5}, PhysicsLayers::Foods);
    near.IsTrigger = false;
    ColliderDesc far = Trigger(2, {0, 0, 10}, PhysicsLayers::Build);
    far.IsTrigger = false;
    ColliderDesc trigger = Trigger(3, {0, 0, 2}, PhysicsLayers::Default);
    world.CreateCollider(near);
    world.CreateCollider(far);
    world.CreateCollider(trigger);

    const glm::vec3 origin(0, 0, 0);
    // The direction has length 2. The first front face lies at z = 2 - 0.5 = 1.5, and the distance
    // must be 1.5 in world units, not 0.75 multiples of this vector.
    const glm::vec3 forward(0, 0, 2);  // not normalised on purpose
    auto hit = world.Raycast(origin, forward, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->UserHandle, 3);
    EXPECT_NEAR(hit->Distance, 1.5f, 1e-3f);

    // The last argument leaves triggers out, so the ray goes through the box at z = 2 and meets
    // the solid one behind it. Its front face is at 5 - 0.5 = 4.5, with the normal pointing back
    // towards the origin.
    hit = world.Raycast(origin, forward, 100.0f, PhysicsLayers::AllLayers, false);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->UserHandle, 1);
    EXPECT_NEAR(hit->Point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->Normal.z, -1.0f, 1e-3f);

    // Colliders outside the mask do not block the ray, so both nearer boxes are passed over.
    hit = world.Raycast(origin, forward, 100.0f, PhysicsLayers::GetMask({"Build"}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->UserHandle, 2);

    // The range ends at 4 while the nearest box in this mask starts at 4.5. A zero direction,
    // tried next, gives no hit rather than an error.
    EXPECT_FALSE(world.Raycast(origin, forward, 4.0f, PhysicsLayers::GetMask({"Build", "Foods"})));
    EXPECT_FALSE(world.Raycast(origin, {0, 0, 0}, 100.0f));
    EXPECT_FALSE(world.Raycast(origin, forward, 100.0f, PhysicsLayers::GetMask({"Ground"})));
}

TEST(PhysicsWorld, InactiveCollidersAreNotHitByRays) {
    PhysicsWorld world;
    ColliderId box = world.CreateCollider(Trigger(1, {0, 0, 5}));
    world.SetActive(box, false);
    // No step runs in this test, so SetActive has to take effect on queries immediately.
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, 100.0f));
    world.SetActive(box, true);
    EXPECT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, 100.0f));
}

TEST(PhysicsWorld, ShapesOverlapByTheirRealGeometry) {
    struct Case {
        const char* name;
        PhysicsShape shape;
        glm::vec3 position;
        bool overlaps;  // against a unit box trigger at the origin
    };
    // Bounding boxes alone would get some rows wrong. The sphere at (0.9, 0.9, 0.9) overlaps the
    // box on each axis, but its gap to the corner is (0.4, 0.4, 0.4), of length 0.69, more than
    // its radius of 0.5. The capsule beside starts at x = 0.85 - 0.3 = 0.55, clear of the face at
    // 0.5; the one above reaches down to 1.4 - 1 = 0.4. The offset box ends up centred at 3.5 - 3
    // = 0.5.
    const Case cases[] = {
        {"sphere touching the face", PhysicsShape::Sphere(0.5f), {0.95f, 0, 0}, true},
        {"sphere off the corner", PhysicsShape::Sphere(0.5f), {0.9f, 0.9f, 0.9f}, false},
        {"sphere deep inside", PhysicsShape::Sphere(0.1f), {0, 0, 0}, true},
        {"capsule standing beside", PhysicsShape::Capsule(0.3f, 2.0f), {0.85f, 0.5f, 0}, false},
        {"capsule reaching in from above", PhysicsShape::Capsule(0.3f, 2.0f), {0, 1.4f, 0}, true},
        {"box with centre offset", PhysicsShape::Box(glm::vec3(1.0f), {-3.0f, 0, 0}), {3.5f, 0, 0}, true},
    };
    for (const Case& c : cases) {
        PhysicsWorld world;
        world.CreateCollider(Trigger(1, {0, 0, 0}));
        ColliderDesc d;
        d.Shape = c.shape;
        d.Body = BodyType::Kinematic;
        d.UserHandle = 2;
        d.Position = c.position;
        world.CreateCollider(d);
        world.Step();
        EXPECT_EQ(world.LastTriggerEvents().size(), c.overlaps ? 1u : 0u) << c.name;
    }
}

TEST(PhysicsWorld, ResizingATriggerBoxKeepsAContinuingOverlapSilent) {
    PhysicsWorld world;
    ColliderId tower = world.CreateCollider(Trigger(1, {0, 0, 0}, PhysicsLayers::Build, 4.0f));
    // This box starts at x = 2.7 - 0.5 = 2.2. The tower reaches 2 at size 4, 2.5 at size 5 and
    // 2.75 at size 5.5, so only the first resize changes the overlap.
    world.CreateCollider(Trigger(2, {2.7f, 0, 0}));
    world.Step();
    EXPECT_TRUE(world.LastTriggerEvents().empty());
    world.SetShape(tower, PhysicsShape::Box(glm::vec3(5.0f)));
    world.Step();
    EXPECT_EQ(Describe(world.LastTriggerEvents()), "enter 1-2;");
    // Replacing the shape must not drop the tracked pair, or this step would report an exit or a
    // second enter.
    world.SetShape(tower, PhysicsShape::Box(glm::vec3(5.5f)));
    world.Step();
    EXPECT_TRUE(world.LastTriggerEvents().empty());
    EXPECT_EQ(world.GetShape(tower)->Size, glm::vec3(5.5f));
}

TEST(PhysicsWorld, BadInputIsClampedWithAWarning) {
    // The capture has to exist before the collider is created, since that is when the layer
    // warning is logged.
    platform::LogCapture log;
    PhysicsWorld world;
    ColliderDesc d = Trigger(1, {0, 0, 0}, 40);
    d.Shape = PhysicsShape::Box(glm::vec3(-1.0f, 0.0f, 1.0f));
    ColliderId id = world.CreateCollider(d);
    EXPECT_EQ(world.GetLayer(id), 0);
    EXPECT_TRUE(log.ContainsText("Physics layer 40 is outside 0..31"));
    // Creation replaces sizes that are not positive with usable ones, so the shape is never
    // inverted or flat.
    EXPECT_GT(world.GetShape(id)->Size.x, 0.0f);
    // The setters are stricter than creation: a bad layer or a pose containing NaN is refused and
    // returns false, with nothing clamped.
    EXPECT_FALSE(world.SetLayer(id, -3));
    EXPECT_FALSE(world.SetPose(id, {NAN, 0, 0}, glm::quat(1, 0, 0, 0)));
    // Zero and NaN durations only have to be survived; nothing is asserted about the result.
    world.Step(0.0f);
    world.Step(NAN);
}

TEST(PhysicsWorld, RaycastAllListsEveryHitNearestFirstWithinTheMask) {
    PhysicsWorld world;
    // Created far to near so the order cannot come from insertion.
    world.CreateCollider(Trigger(4, {0, 0, 12}, PhysicsLayers::Build));
    world.CreateCollider(Trigger(3, {0, 0, 9}, PhysicsLayers::Foods));
    world.CreateCollider(Trigger(2, {0, 0, 6}, PhysicsLayers::Build));
    world.CreateCollider(Trigger(1, {0, 0, 3}, PhysicsLayers::Foods));
    world.CreateCollider(Trigger(5, {3, 0, 6}, PhysicsLayers::Foods));  // off the ray

    auto handles = [](const std::vector<platform::RaycastHit>& hits) {
        std::string text;
        for (const auto& hit : hits) {
            text += std::to_string(hit.UserHandle) + ";";
        }
        return text;
    };
    // Each front face lies 0.5 before its centre, so the hits are at 2.5, 5.5, 8.5 and 11.5.
    // Handles were numbered by distance, so sorted hits read 1 to 4.
    const auto all = world.RaycastAll({0, 0, 0}, {0, 0, 1}, 100.0f);
    EXPECT_EQ(handles(all), "1;2;3;4;");
    ASSERT_EQ(all.size(), 4u);
    EXPECT_NEAR(all[0].Distance, 2.5f, 1e-3f);
    EXPECT_NEAR(all[3].Distance, 11.5f, 1e-3f);
    EXPECT_EQ(handles(world.RaycastAll({0, 0, 0}, {0, 0, 1}, 100.0f, PhysicsLayers::GetMask({"Build"}))), "2;4;");
    // A range of 7 covers the faces at 2.5 and 5.5 but ends before the one at 8.5.
    EXPECT_EQ(handles(world.RaycastAll({0, 0, 0}, {0, 0, 1}, 7.0f)), "1;2;");
    // All the boxes are triggers, so excluding triggers leaves an empty list.
    EXPECT_EQ(handles(world.RaycastAll({0, 0, 0}, {0, 0, 1}, 100.0f, PhysicsLayers::AllLayers, false)), "");
}

TEST(PhysicsWorld, FrozenRotationIgnoresTorqueAndMassChangesKeepTheVelocity) {
    PhysicsWorld world;
    world.SetGravity({0, 0, 0});
    ColliderDesc d;
    d.Shape = PhysicsShape::Box(glm::vec3(1.0f));
    d.Body = BodyType::Dynamic;
    ColliderId box = world.CreateCollider(d);
    ASSERT_TRUE(world.SetFreezeRotation(box, true));
    world.AddTorque(box, {0, 10, 0}, ForceMode::Impulse);
    world.AddForce(box, {2, 0, 0}, ForceMode::VelocityChange);
    // The mass changes after the velocity was set. The body must keep its 2 m/s, not its momentum.
    ASSERT_TRUE(world.SetMass(box, 50.0f));
    StepMany(world, 10);
    EXPECT_EQ(world.GetAngularVelocity(box), glm::vec3(0.0f));
    EXPECT_NEAR(world.GetVelocity(box).x, 2.0f, 1e-4f);
    world.AddForce(box, {50, 0, 0}, ForceMode::Impulse);
    // The impulse of 50 is divided by the new mass of 50 and adds 1 to the existing 2.
    EXPECT_NEAR(world.GetVelocity(box).x, 3.0f, 1e-4f);
    EXPECT_FALSE(world.SetMass(box, 0.0f));
}

TEST(PhysicsWorld, FoodRestingExactlyOnTheGroundTouchesItUntilLifted) {
    PhysicsWorld world;
    world.CreateCollider(Ground());
    // With an edge of 0.4 the food's underside is at 0.2 - 0.2 = 0, exactly the ground's top face.
    // Touching without any depth counts as overlap.
    ColliderId food = world.CreateCollider(Trigger(7, {3.3f, 0.2f, -1.7f}, PhysicsLayers::Foods, 0.4f));
    world.Step();
    EXPECT_EQ(Describe(world.LastTriggerEvents()), "enter 1-7;");
    StepMany(world, 5);  // nothing moved: the pair goes on silently
    EXPECT_TRUE(world.LastTriggerEvents().empty());
    // The ground was created first in this world, so it is addressed here as slot 0 in its first
    // generation.
    EXPECT_TRUE(world.IsOverlapping(food, ColliderId{0, 1}));
    // Lifting by 0.01 leaves a gap of that size. This must end the pair, so no contact margin may
    // bridge it.
    world.SetPose(food, {3.3f, 0.21f, -1.7f}, glm::quat(1, 0, 0, 0));
    world.Step();
    EXPECT_EQ(Describe(world.LastTriggerEvents()), "exit 1-7;");
    // The half height grows to 0.21, which brings the underside from 0.01 back to 0.
    world.SetShape(food, PhysicsShape::Box(glm::vec3(0.42f)));  // grown back down to the ground
    world.Step();
    EXPECT_EQ(Describe(world.LastTriggerEvents()), "enter 1-7;");
}

TEST(PhysicsWorld, APlatformThatMovedBeforeAnyBodyFellStandsStillUnderTheFirstOne) {
    PhysicsWorld world;
    ColliderDesc platform;
    platform.Shape = PhysicsShape::Box(glm::vec3(4.0f, 1.0f, 4.0f));
    platform.Body = BodyType::Kinematic;
    platform.UserHandle = 1;
    platform.Position = {0, -10.5f, 0};
    const ColliderId floor = world.CreateCollider(platform);
    // Steps with nothing simulated: the platform wanders off and comes back.
    for (int i = 1; i <= 20; ++i) {
        world.SetPose(floor, {0.5f * static_cast<float>(i), -10.5f, 0}, glm::quat(1, 0, 0, 0));
        world.Step();
    }
    // From the last pose at x = 10 this is a jump of ten units both sideways and upwards in a
    // single step. It puts the top face at y = 0, where the box will stand.
    world.SetPose(floor, {0, -0.5f, 0}, glm::quat(1, 0, 0, 0));
    world.Step();
    ColliderDesc d;
    d.Shape = PhysicsShape::Box(glm::vec3(0.5f));
    d.Body = BodyType::Dynamic;
    d.UserHandle = 2;
    d.Position = {0, 0.25f, 0};
    const ColliderId box = world.CreateCollider(d);
    StepMany(world, 30);
    // Had the platform kept the velocity of a jump from where it last stood in a simulated step, it would have
    // thrown the box up.
    EXPECT_NEAR(world.GetPose(box)->Position.x, 0.0f, 0.01f);
    // The box has an edge of 0.5, so its centre stays at 0.25 as long as the platform beneath it
    // counts as standing still.
    EXPECT_NEAR(world.GetPose(box)->Position.y, 0.25f, 0.05f);
}

TEST(PhysicsWorld, KinematicTriggerTurnedSolidPushesABody) {
    PhysicsWorld world;
    world.SetGravity({0, 0, 0});
    ColliderId pusher = world.CreateCollider(Trigger(1, {-2, 0, 0}));
    ColliderDesc d;
    d.Shape = PhysicsShape::Sphere(0.5f);
    d.Body = BodyType::Dynamic;
    d.UserHandle = 2;
    ColliderId ball = world.CreateCollider(d);
    for (int i = 1; i <= 10; ++i) {  // a trigger passes into the ball without touching its motion
        // The pusher advances 0.1 per step and ends at x = -1, where its right face meets the
        // ball's surface at -0.5.
        world.SetPose(pusher, {-2.0f + 0.1f * i, 0, 0}, glm::quat(1, 0, 0, 0));
        world.Step();
    }
    EXPECT_EQ(world.GetVelocity(ball), glm::vec3(0.0f));
    // The pusher returns and a step is run while it is still a trigger, so the jump back is over
    // before it can act on the ball as a solid.
    world.SetPose(pusher, {-2, 0, 0}, glm::quat(1, 0, 0, 0));
    world.Step();
    ASSERT_TRUE(world.SetTrigger(pusher, false));
    EXPECT_EQ(world.GetBodyType(pusher), BodyType::Kinematic);
    // Contact begins around the tenth step, at x = -1, and the remaining five would take the right
    // face to the ball's starting centre. The ball has to give way.
    for (int i = 1; i <= 15; ++i) {
        world.SetPose(pusher, {-2.0f + 0.1f * i, 0, 0}, glm::quat(1, 0, 0, 0));
        world.Step();
    }
    EXPECT_GT(world.GetVelocity(ball).x, 1.0f);  // pushed at the pusher's own speed of 5 m/s or so
    // The upper bound rules out a ball flung off by a wrongly derived pusher velocity.
    EXPECT_LT(world.GetVelocity(ball).x, 20.0f);
}
