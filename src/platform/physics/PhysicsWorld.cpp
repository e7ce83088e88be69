/*
 * Wraps a Bullet dynamics world behind colliders that callers address by slot index and
 * generation. Each collider is a record pairing its description with a Bullet shape and body;
 * setters change both, note movement for the pair tests and take the body out of the world and
 * back in when its filtering or kind changes. A step runs Bullet once, and its near callback
 * gathers the overlapping trigger pairs. The tracker turns these into enter and exit events, which
 * are then handed to the callback. Colliders destroyed during that delivery keep their slots until
 * it ends, and a step started from inside it is skipped.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <btBulletDynamicsCommon.h>

#include "platform/base/Log.h"
#include "platform/physics/ShapeOverlap.h"
#include "platform/physics/TriggerTracker.h"

namespace platform {

namespace {

// Lower bound for box edges and radii. Sanitized raises anything smaller, zero, negative or NaN to
// it, so Bullet does not receive an empty or inverted shape.
constexpr float kMinSize = 0.001f;

// Bullet's broadphase re-files a moving collider whenever it leaves its padded bounds, and looks for new pairs
// each time. Players and the food they carry cover about 0.1 m a step: with a metre of padding they are re-filed
// every few metres rather than every step, for a few more candidate pairs that the exact bounds test drops cheaply.
constexpr btScalar kBroadphasePadding = 1.0f;

btVector3 ToBt(const glm::vec3& v) {
    return btVector3(v.x, v.y, v.z);
}
glm::vec3 ToGlm(const btVector3& v) {
    return glm::vec3(static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z()));
}
// Both quaternion conversions reorder components: Bullet's constructor takes x, y, z, w while
// glm's takes w first. Passing them straight through would still compile and give a wrong
// rotation.
btQuaternion ToBt(const glm::quat& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
glm::quat ToGlm(const btQuaternion& q) {
    return glm::quat(static_cast<float>(q.w()), static_cast<float>(q.x()), static_cast<float>(q.y()),
                     static_cast<float>(q.z()));
}

bool IsFinite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool IsFinite(const glm::quat& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// A quaternion too short to have a usable direction becomes the identity, which also avoids
// dividing by zero. Callers check for non-finite components first.
glm::quat Normalized(const glm::quat& q) {
    const float len = glm::length(q);
    return len > 1e-6f ? q / len : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

// Returns a copy that meets the limits MakeShape relies on, logging one warning however many
// fields were corrected. Fields the shape type does not use are corrected too, so a record's
// description keeps to the limits whatever its type.
PhysicsShape Sanitized(PhysicsShape shape) {
    bool fixed = false;
    auto clampSize = [&fixed](float& value) {
        if (!(value >= kMinSize)) {  // also catches NaN
            value = kMinSize;
            fixed = true;
        }
    };
    clampSize(shape.Size.x);
    clampSize(shape.Size.y);
    clampSize(shape.Size.z);
    clampSize(shape.Radius);
    // Runs after the radius is clamped because the bound depends on it. A capsule of radius 1 and
    // height 1.5 gets height 2, which leaves two caps and no cylinder between them. A sphere of
    // radius 3 with the default height 2 is also raised, to 6, but without a warning since it has
    // no use for the height.
    if (!(shape.Height >= 2.0f * shape.Radius)) {
        shape.Height = 2.0f * shape.Radius;
        fixed = shape.Type == ShapeType::Capsule || fixed;
    }
    if (!IsFinite(shape.Center)) {
        shape.Center = glm::vec3(0.0f);
        fixed = true;
    }
    shape.Orientation = IsFinite(shape.Orientation) ? Normalized(shape.Orientation) : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    if (fixed) {
        Log::Warning("Collider shape has a size that is not positive; it was clamped to {0}.", kMinSize);
    }
    return shape;
}

// Where the shape sits in its owner's frame.
btTransform ShapeOffset(const PhysicsShape& shape) {
    return btTransform(ToBt(shape.Orientation), ToBt(shape.Center));
}

// Expects a sanitized shape. Bullet measures a capsule by the cylinder between its caps, so full
// height 2 with radius 0.5 passes 1; a box is given by half extents, so an edge of 2 passes 1. The
// caller must keep the result alive as long as a body points to it.
std::unique_ptr<btCollisionShape> MakeShape(const PhysicsShape& shape) {
    switch (shape.Type) {
        case ShapeType::Sphere:
            return std::make_unique<btSphereShape>(shape.Radius);
        case ShapeType::Capsule:
            return std::make_unique<btCapsuleShape>(shape.Radius, shape.Height - 2.0f * shape.Radius);
        case ShapeType::Box:
        default:
            return std::make_unique<btBoxShape>(ToBt(shape.Size * 0.5f));
    }
}

// Rays filter by their own layer mask only: the collision matrix is about pairs of colliders, not queries.
bool RayAccepts(const btBroadphaseProxy* proxy, std::uint32_t layerMask, bool hitTriggers) {
    const auto group = static_cast<std::uint32_t>(proxy->m_collisionFilterGroup);
    if ((group & layerMask) == 0) {
        return false;
    }
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return hitTriggers || (object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) == 0;
}

// Replaces Bullet's own group and mask test with RayAccepts and keeps only the nearest hit. A
// collider rejected here does not block the ray, so something behind it can still be the result.
struct LayerRayCallback : btCollisionWorld::ClosestRayResultCallback {
    LayerRayCallback(const btVector3& from, const btVector3& to, std::uint32_t mask, bool triggers)
        : ClosestRayResultCallback(from, to), LayerMask(mask), HitTriggers(triggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return RayAccepts(proxy, LayerMask, HitTriggers); }

    std::uint32_t LayerMask;
    bool HitTriggers;
};

struct LayerAllHitsCallback : btCollisionWorld::AllHitsRayResultCallback {
    LayerAllHitsCallback(const btVector3& from, const btVector3& to, std::uint32_t mask, bool triggers)
        : AllHitsRayResultCallback(from, to), LayerMask(mask), HitTriggers(triggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return RayAccepts(proxy, LayerMask, HitTriggers); }

    std::uint32_t LayerMask;
    bool HitTriggers;
};

// In this code, solid means not a trigger: triggers carry the no-contact-response flag, which is
// what Bullet's test reads.
bool IsSolid(const btCollisionObject& object) {
    return object.hasContactResponse();
}

// Copied from the record onto its body (see PhysicsWorld::Record::MarkListens), so the filter needs no lookup.
bool IsListening(const btCollisionObject& object) {
    return object.getUserPointer() != nullptr;
}

// Layer masks as usual; besides, two solids that the simulation never moves need no pair at all, and neither does
// a trigger pair that no one on either side listens to.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        // Both directions must agree: each side's layer bit has to be in the other side's mask.
        // SetLayerCollision writes the matrix symmetrically, so the two tests differ only while
        // one side still carries an older mask.
        if ((p0->m_collisionFilterGroup & p1->m_collisionFilterMask) == 0 ||
            (p1->m_collisionFilterGroup & p0->m_collisionFilterMask) == 0) {
            return false;
        }
        const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        if (IsSolid(*a) && IsSolid(*b)) {
            return !(a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject());
        }
        return IsListening(*a) || IsListening(*b);
    }
};

// Static and kinematic colliders refresh their bounds whenever they are posed, so each step only the bodies the
// simulation moves need new ones.
class SimulationWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    // Bullet's list also holds kinematic bodies, hence the check inside the loop. Sleeping bodies
    // have not moved, so their bounds still hold.
    void updateAabbs() override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody* body = m_nonStaticRigidBodies[i];
            if (!body->isStaticOrKinematicObject() && body->isActive()) {
                updateSingleAabb(body);
            }
        }
    }

    // The same pass as Bullet's, over the bodies that can be kinematic rather than every collision object. A
    // kinematic body's velocity only matters to the bodies it pushes: with none simulated, the pose it moved from
    // is all that needs keeping.
    void saveKinematicState(btScalar timeStep) override {
        const bool anySimulated = HasSimulatedBody();
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody* body = m_nonStaticRigidBodies[i];
            if (body->isKinematicObject() && body->getActivationState() != ISLAND_SLEEPING) {
                if (anySimulated) {
                    body->saveKinematicState(timeStep);
                } else {
                    body->setInterpolationWorldTransform(body->getWorldTransform());
                }
            }
        }
    }

    // Counts sleeping dynamic bodies too, since they may be woken during the step. Bodies outside
    // the world are not in this list, so a detached dynamic collider does not force the full
    // simulation.
    bool HasSimulatedBody() const {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            if (!m_nonStaticRigidBodies[i]->isStaticOrKinematicObject()) {
                return true;
            }
        }
        return false;
    }

    // Bullet's pass, without its callback objects per pair: the near callback sees every pair, in the same order.
    void performDiscreteCollisionDetection() override {
        updateAabbs();
        computeOverlappingPairs();
        auto* dispatcher = static_cast<btCollisionDispatcher*>(getDispatcher());
        btBroadphasePairArray& pairs = m_broadphasePairCache->getOverlappingPairCache()->getOverlappingPairArray();
        const btNearCallback nearCallback = dispatcher->getNearCallback();
        const btDispatcherInfo& info = getDispatchInfo();
        for (int i = 0; i < pairs.size(); ++i) {
            nearCallback(pairs[i], *dispatcher, info);
        }
    }

protected:
    // Most steps of a match have no simulated body at all: then islands, the solver and integration have nothing
    // to do, and only the pairs (our triggers) and the bodies' sleep timers move on.
    void internalSingleStepSimulation(btScalar timeStep) override {
        if (HasSimulatedBody()) {
            btDiscreteDynamicsWorld::internalSingleStepSimulation(timeStep);
            return;
        }
        // The near callback gets this info, so the fields that Bullet's full step would have
        // filled in are set here before the pair pass.
        btDispatcherInfo& info = getDispatchInfo();
        info.m_timeStep = timeStep;
        info.m_stepCount = 0;
        info.m_debugDraw = getDebugDrawer();
        performDiscreteCollisionDetection();
        updateActivationState(timeStep);
    }
};

// A cheap reject before the exact test. Bullet rounds its box bounds (it stores the extents less the margin), so
// two boxes that exactly touch may have bounds a hair apart; the slack keeps those for the exact test.
bool BoundsOverlap(const btBroadphaseProxy& a, const btBroadphaseProxy& b) {
    constexpr btScalar kSlack = 1e-3f;
    for (int i = 0; i < 3; ++i) {
        if (a.m_aabbMin[i] > b.m_aabbMax[i] + kSlack || b.m_aabbMin[i] > a.m_aabbMax[i] + kSlack) {
            return false;
        }
    }
    return true;
}

}  // namespace

// One slot of the collider array. The description is what callers asked for, and the Bullet
// objects are built from it; a slot that is not alive may have no body. Shape is declared before
// Body, so the body is destroyed first and does not outlive the shape it points to.
struct PhysicsWorld::Record {
    // Starts at 1 because generation 0 marks an invalid id. It goes up on each release, so ids
    // from an earlier use of the slot stop matching.
    std::uint32_t Generation = 1;
    bool Alive = false;
    // Differs from Desc.Active, which is the caller's wish: this tells whether the body is in the
    // Bullet world right now. Attach and Detach use it so that repeated calls neither add nor
    // remove a body twice.
    bool InWorld = false;
    // The collider was destroyed while events were being delivered. It is no longer alive, but its
    // slot and Bullet objects stay until the delivery ends, so a new collider cannot take over the
    // index meanwhile.
    bool PendingRelease = false;
    std::uint64_t MovedAt = 0;  // the step that first sees the current pose and shape
    ColliderDesc Desc;
    std::unique_ptr<btCollisionShape> Shape;
    std::unique_ptr<btRigidBody> Body;

    // MovedAt, and whether the body is simulated, are copied onto the collision object, so the pair pass can tell
    // an unchanged pair without looking the records up.
    void MarkListens() {
        if (Body != nullptr) {
            Body->setUserPointer(Desc.Listens ? Body.get() : nullptr);  // never followed; only its being set counts
        }
    }

    // Callers pass the current step index plus one, because the change is first seen by the next
    // step. Desc.Body must already hold the new type, since the simulated mark is taken from it
    // here.
    void MarkMoved(std::uint64_t step) {
        MovedAt = step;
        if (Body != nullptr) {
            constexpr auto most = static_cast<std::uint64_t>(std::numeric_limits<int>::max());
            Body->setUserIndex2(static_cast<int>(std::min(step, most)));
            Body->setUserIndex3(Desc.Body == BodyType::Dynamic ? 1 : 0);
        }
    }
};

// Holds everything that depends on Bullet. The world keeps pointers to the configuration,
// dispatcher, broadphase and solver, so these are declared before it and outlive it. The records
// come later and are destroyed earlier, which is why the bodies must leave the world before
// destruction.
struct PhysicsWorld::Impl {
    // Hands trigger pairs to our own overlap tests: they need a yes or no, never contact points for a solver.
    struct Dispatcher : btCollisionDispatcher {
        explicit Dispatcher(btCollisionConfiguration* configuration, Impl& owner)
            : btCollisionDispatcher(configuration), Owner(owner) {
            setNearCallback(&Impl::NearCallback);
        }
        Impl& Owner;
    };

    // The filter has to be installed before any body is added, because pairs are judged as they
    // begin.
    Impl() {
        World.getPairCache()->setOverlapFilterCallback(&Filter);
        gDbvtMargin = kBroadphasePadding;  // Bullet keeps it process-wide; every world wants the same
    }

    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
    bool TriggerPairOverlaps(btBroadphasePair& pair, const btCollisionObject& a, const btCollisionObject& b);
    PlacedShape Placed(const btCollisionObject& object) const;

    btDefaultCollisionConfiguration Configuration;
    Dispatcher Dispatch{&Configuration, *this};
    btDbvtBroadphase Broadphase;
    btSequentialImpulseConstraintSolver Solver;
    SimulationWorld World{&Dispatch, &Broadphase, &Solver, &Configuration};
    PairFilter Filter;
    // Growing this vector moves the records, so a reference to one does not survive the creation
    // of another collider. Bullet's own pointers do survive, as shapes and bodies live on the
    // heap.
    std::vector<Record> Records;
    std::vector<std::uint32_t> FreeSlots;
    TriggerTracker Tracker;
    // Record indices of the trigger pairs found overlapping in the current step, and in the step before.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> Overlapping;
    // The two lists are compared element by element, in order. The same pairs in another order
    // count as a difference, which only costs a bookkeeping pass.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> LastOverlapping;
    // Counts changes to what decides whether an overlap is a trigger contact (records joining or leaving the
    // world, trigger flags, layers, the layer matrix, pairs dropped): while it and the overlaps stand still, so do
    // the contacts, and a step needs no bookkeeping.
    std::uint64_t FilterChanges = 0;
    // Starts at a value the counter does not hold at first, so the first step always does its
    // bookkeeping.
    std::uint64_t LastFilterChanges = ~std::uint64_t{0};
    std::uint64_t StepIndex = 0;
    int AliveCount = 0;
};

void PhysicsWorld::Impl::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                      const btDispatcherInfo& info) {
    // Bullet calls a plain function without user data, so the owner is reached through the
    // dispatcher. The cast holds because this callback is installed only by Dispatcher's
    // constructor.
    Impl& impl = static_cast<Dispatcher&>(dispatcher).Owner;
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    // Solid pairs go to Bullet's own contact code when at least one side is simulated, and do not
    // reach the trigger list. Pairs with a trigger take the other path and produce no contact
    // points.
    if (IsSolid(*a) && IsSolid(*b)) {
        if (!a->isStaticOrKinematicObject() || !b->isStaticOrKinematicObject()) {
            btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
        }
        return;
    }
    if (impl.TriggerPairOverlaps(pair, *a, *b)) {
        impl.Overlapping.emplace_back(static_cast<std::uint32_t>(a->getUserIndex()),
                                      static_cast<std::uint32_t>(b->getUserIndex()));
    }
}

// Tests a pair exactly only when its remembered answer may be out of date. With many resting
// triggers, most of the work in a step is then reading three numbers per pair.
bool PhysicsWorld::Impl::TriggerPairOverlaps(btBroadphasePair& pair, const btCollisionObject& a,
                                             const btCollisionObject& b) {
    const auto ia = static_cast<std::uint32_t>(a.getUserIndex());
    const auto ib = static_cast<std::uint32_t>(b.getUserIndex());
    if (ia >= Records.size() || ib >= Records.size()) {
        return false;
    }
    // The pair keeps the step it was last tested in and the answer; neither changes while both sides stay put.
    // Read from the objects themselves (see MarkMoved), which the pass has in hand already.
    const auto memo = reinterpret_cast<std::uintptr_t>(pair.m_internalInfo1);
    // The step sits above the lowest bit and the answer in it: an overlap found in step 5 is
    // stored as 11, which gives 5 and true. A pose set after step 5 is marked 6, so the answer no
    // longer counts. Zero means untested, as steps are counted from 1. Dynamic bodies are always
    // tested again because the simulation moves them without marking them.
    const std::uint64_t testedAt = memo >> 1u;
    if (testedAt != 0 && a.getUserIndex3() == 0 && b.getUserIndex3() == 0 &&
        testedAt >= static_cast<std::uint64_t>(a.getUserIndex2()) &&
        testedAt >= static_cast<std::uint64_t>(b.getUserIndex2())) {
        return (memo & 1u) != 0;
    }
    bool overlaps = BoundsOverlap(*pair.m_pProxy0, *pair.m_pProxy1);
    if (overlaps) {
        PlacedShape pa = Placed(a);
        PlacedShape pb = Placed(b);
        // Against round shapes a box has always had its collision margin as rounded edges; keeping them keeps
        // every pair entering and leaving in the same step as before.
        if (pa.Type == ShapeType::Box && pb.Type != ShapeType::Box) {
            pa.Rounding = static_cast<float>(a.getCollisionShape()->getMargin());
        } else if (pb.Type == ShapeType::Box && pa.Type != ShapeType::Box) {
            pb.Rounding = static_cast<float>(b.getCollisionShape()->getMargin());
        }
        overlaps = ShapeOverlap::Overlaps(pa, pb);
    }
    pair.m_internalInfo1 =
        reinterpret_cast<void*>(static_cast<std::uintptr_t>((StepIndex << 1u) | (overlaps ? 1u : 0u)));
    return overlaps;
}

// Read from the body, whose transform already holds the shape's offset and turn.
PlacedShape PhysicsWorld::Impl::Placed(const btCollisionObject& object) const {
    const PhysicsShape& shape = Records[static_cast<std::uint32_t>(object.getUserIndex())].Desc.Shape;
    const btTransform& world = object.getWorldTransform();
    const btMatrix3x3& basis = world.getBasis();
    PlacedShape placed;
    placed.Type = shape.Type;
    placed.Center = ToGlm(world.getOrigin());
    // The columns of the rotation matrix are the shape's local axes in world space.
    for (int i = 0; i < 3; ++i) {
        placed.Axes[i] = ToGlm(basis.getColumn(i));
    }
    placed.HalfExtents = shape.Size * 0.5f;
    placed.Radius = shape.Radius;
    // Half the distance between the two cap centers: height 2 with radius 0.5 gives 0.5. The
    // maximum absorbs a tiny negative result of rounding when the height is exactly twice the
    // radius.
    placed.HalfSegment = shape.Type == ShapeType::Capsule ? std::max(0.0f, shape.Height * 0.5f - shape.Radius) : 0.0f;
    return placed;
}

// Every layer meets every other until SetLayerCollision says otherwise. The matrix has to be
// filled before the first collider is attached, since Attach copies its row into the body's mask.
PhysicsWorld::PhysicsWorld() : m_Impl(std::make_unique<Impl>()) {
    m_Matrix.fill(PhysicsLayers::AllLayers);
    m_Impl->World.setGravity(ToBt(m_Gravity));
}

// The records are destroyed before the Bullet world, so bodies still in it would leave the world
// with dangling pointers. Clear takes them out first.
PhysicsWorld::~PhysicsWorld() {
    Clear();
}

// The gate for ids given by callers. If slot 4 is destroyed and reused, its generation has moved
// from 1 to 2, so the old id yields null instead of the new collider. The pointer is valid only
// until the next collider is created.
PhysicsWorld::Record* PhysicsWorld::Find(ColliderId id) {
    if (!id.IsValid() || id.Index >= m_Impl->Records.size()) {
        return nullptr;
    }
    Record& r = m_Impl->Records[id.Index];
    return r.Alive && r.Generation == id.Generation ? &r : nullptr;
}

const PhysicsWorld::Record* PhysicsWorld::Find(ColliderId id) const {
    return const_cast<PhysicsWorld*>(this)->Find(id);
}

// Settings that only make sense for a simulated body go through here, so their setters return
// false for static and kinematic colliders as well as for stale ids.
PhysicsWorld::Record* PhysicsWorld::FindDynamic(ColliderId id) {
    Record* r = Find(id);
    return r && r->Desc.Body == BodyType::Dynamic ? r : nullptr;
}

// Unusable input is corrected with a warning rather than refused, so creation always yields a
// valid id. An inactive collider gets its shape and body too, but stays out of the world until
// SetActive.
ColliderId PhysicsWorld::CreateCollider(const ColliderDesc& source) {
    ColliderDesc desc = source;
    if (desc.Layer < 0 || desc.Layer >= PhysicsLayers::Count) {
        Log::Warning("Physics layer {0} is outside 0..31; the collider uses layer 0.", desc.Layer);
        desc.Layer = 0;
    }
    if (!IsFinite(desc.Position) || !IsFinite(desc.Rotation)) {
        Log::Warning("Collider pose is not finite; the collider starts at the origin.");
        desc.Position = glm::vec3(0.0f);
        desc.Rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    desc.Rotation = Normalized(desc.Rotation);
    desc.Shape = Sanitized(desc.Shape);

    std::uint32_t index = 0;
    if (!m_Impl->FreeSlots.empty()) {
        index = m_Impl->FreeSlots.back();
        m_Impl->FreeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(m_Impl->Records.size());
        m_Impl->Records.emplace_back();
    }
    Record& r = m_Impl->Records[index];
    r.Alive = true;
    r.PendingRelease = false;
    r.MovedAt = m_Impl->StepIndex + 1;
    r.Desc = desc;
    r.Shape = MakeShape(desc.Shape);
    // Built with zero mass and no motion state: ApplyBodyType sets the real mass afterwards, and
    // poses are read from and written to the body directly.
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, r.Shape.get());
    info.m_friction = 0.6f;
    info.m_restitution = 0.0f;
    info.m_angularDamping = 0.05f;
    r.Body = std::make_unique<btRigidBody>(info);
    // The way back from a Bullet object to its record, used by the near callback, Placed and
    // MakeHit.
    r.Body->setUserIndex(static_cast<int>(index));
    r.MarkMoved(r.MovedAt);
    r.MarkListens();
    const btTransform pose(ToBt(desc.Rotation), ToBt(desc.Position));
    const btTransform offset = ShapeOffset(desc.Shape);
    // The body sits at the shape's center, not at the owner's pose. An owner at (0, 4, 0) with a
    // shape center of (0, 1, 0) and no rotation puts the body at (0, 5, 0). GetPose undoes this
    // for dynamic bodies.
    r.Body->setWorldTransform(pose * offset);
    r.Body->setInterpolationWorldTransform(pose * offset);
    ApplyBodyType(r);
    ++m_Impl->AliveCount;
    if (r.Desc.Active) {
        Attach(r);
    }
    return ColliderId{index, r.Generation};
}

// Brings mass, flags, velocity and activation in line with the description. On an existing
// collider it must run while the body is outside the world, because Bullet sorts bodies into its
// non-static list when they are added. The body's pose is left alone.
void PhysicsWorld::ApplyBodyType(Record& r) {
    btRigidBody& body = *r.Body;
    int flags =
        body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT |
                                     btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (r.Desc.IsTrigger) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    if (r.Desc.Body == BodyType::Dynamic) {
        if (!(r.Desc.Mass > 0.0f) || !std::isfinite(r.Desc.Mass)) {
            Log::Warning("Rigid body mass {0} is not positive; it uses 1.", r.Desc.Mass);
            r.Desc.Mass = 1.0f;
        }
        btVector3 inertia(0, 0, 0);
        r.Shape->calculateLocalInertia(r.Desc.Mass, inertia);
        body.setMassProps(r.Desc.Mass, inertia);
        // Flags are set after the mass because setMassProps changes the static flag itself: zero
        // mass turns it on. In the other order a kinematic body would end up marked static as
        // well.
        body.setCollisionFlags(flags);
        body.updateInertiaTensor();
        body.forceActivationState(ACTIVE_TAG);
        body.setDeactivationTime(0.0f);
    } else {
        body.setMassProps(0.0f, btVector3(0, 0, 0));
        // A kinematic trigger pushes nothing, so the simulation may treat it as static: then it never enters the
        // per-body passes of the step (velocity from its move, islands, activation).
        flags |= r.Desc.Body == BodyType::Kinematic && !r.Desc.IsTrigger ? btCollisionObject::CF_KINEMATIC_OBJECT
                                                                         : btCollisionObject::CF_STATIC_OBJECT;
        body.setCollisionFlags(flags);
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.updateInertiaTensor();
        // Never asleep, so pairs with resting bodies keep being tested.
        body.forceActivationState(DISABLE_DEACTIVATION);
    }
}

// Layer bits and mask are read at this moment, so changes made while the collider was outside the
// world take effect here. The change counter goes up even if the body is already in.
void PhysicsWorld::Attach(Record& r) {
    ++m_Impl->FilterChanges;
    if (r.InWorld) {
        return;
    }
    const int group = static_cast<int>(PhysicsLayers::Bit(r.Desc.Layer));
    const int mask = static_cast<int>(m_Matrix[static_cast<std::size_t>(r.Desc.Layer)]);
    m_Impl->World.addRigidBody(r.Body.get(), group, mask);
    // Adding takes the bare bounds; posing widens them by the contact threshold, so touching shapes still pair.
    m_Impl->World.updateSingleAabb(r.Body.get());
    // Adding resets gravity and activation; put back what this collider asked for.
    if (r.Desc.Body == BodyType::Dynamic) {
        // The no-gravity flag is kept on the body and outlives a detach, so SetUseGravity need not
        // be repeated after a rejoin.
        const bool noGravity = (r.Body->getFlags() & BT_DISABLE_WORLD_GRAVITY) != 0;
        r.Body->setGravity(noGravity ? btVector3(0, 0, 0) : ToBt(m_Gravity));
        r.Body->activate(true);
    } else {
        r.Body->forceActivationState(DISABLE_DEACTIVATION);
    }
    r.InWorld = true;
}

// Removing the body also drops its broadphase pairs along with the answers stored in them. The
// body keeps its pose, velocity and settings, so a later Attach carries on from there.
void PhysicsWorld::Detach(Record& r) {
    ++m_Impl->FilterChanges;
    if (!r.InWorld) {
        return;
    }
    m_Impl->World.removeRigidBody(r.Body.get());
    r.InWorld = false;
}

// Forces Bullet to take over new filter bits and flags and to judge all pairs again. Inactive or
// destroyed colliders are taken out but not put back.
void PhysicsWorld::Reattach(Record& r) {
    Detach(r);
    if (r.Desc.Active && r.Alive && !r.PendingRelease) {
        Attach(r);
    }
}

// Returns false for a stale id, so destroying twice does no harm. From here on the id is dead to
// every lookup, even if the slot is released later.
bool PhysicsWorld::DestroyCollider(ColliderId id) {
    Record* r = Find(id);
    if (!r) {
        return false;
    }
    Detach(*r);
    r->Alive = false;
    --m_Impl->AliveCount;
    if (m_Delivering) {
        // Events still being delivered may name this collider; keep the slot until they are done.
        r->PendingRelease = true;
        m_PendingRelease.push_back(id.Index);
    } else {
        Release(id.Index);
    }
    return true;
}

// The body must already be out of the world. It is freed before the shape it points to, and the
// generation moves on so that old ids stop matching. If the count wraps around to 0 it skips to 1,
// as 0 stands for an invalid id.
void PhysicsWorld::Release(std::uint32_t index) {
    Record& r = m_Impl->Records[index];
    r.Body.reset();
    r.Shape.reset();
    r.PendingRelease = false;
    ++r.Generation;
    if (r.Generation == 0) {
        r.Generation = 1;
    }
    m_Impl->FreeSlots.push_back(index);
}

bool PhysicsWorld::IsAlive(ColliderId id) const {
    return Find(id) != nullptr;
}

int PhysicsWorld::ColliderCount() const {
    return m_Impl->AliveCount;
}

// Places the collider at once, without sweeping along the path. A dynamic body keeps its velocity
// and is woken. Bounds are refreshed here because updateAabbs skips bodies that are not simulated,
// and rays rely on them too.
bool PhysicsWorld::SetPose(ColliderId id, const glm::vec3& position, const glm::quat& rotation) {
    Record* r = Find(id);
    if (!r) {
        return false;
    }
    if (!IsFinite(position) || !IsFinite(rotation)) {
        Log::Warning("Collider pose is not finite; the pose was not changed.");
        return false;
    }
    r->Desc.Position = position;
    r->Desc.Rotation = Normalized(rotation);
    r->MarkMoved(m_Impl->StepIndex + 1);
    const btTransform pose(ToBt(r->Desc.Rotation), ToBt(position));
    const btTransform world = pose * ShapeOffset(r->Desc.Shape);
    r->Body->setWorldTransform(world);
    if (!r->Body->isKinematicObject()) {
        // Kinematic bodies keep their previous transform so the step derives their velocity from the move.
        r->Body->setInterpolationWorldTransform(world);
    }
    if (r->Desc.Body == BodyType::Dynamic) {
        r->Body->activate(true);
    }
    if (r->InWorld) {
        m_Impl->World.updateSingleAabb(r->Body.get());
    }
    return true;
}

// Static and kinematic colliders return the pose last set. For dynamic ones it is worked out from
// the body by removing the shape's offset: a body at (0, 5, 0) with a shape center of (0, 1, 0)
// and no rotation gives (0, 4, 0).
std::optional<Pose> PhysicsWorld::GetPose(ColliderId id) const {
    const Record* r = Find(id);
    if (!r) {
        return std::nullopt;
    }
    if (r->Desc.Body != BodyType::Dynamic) {
        return Pose{r->Desc.Position, r->Desc.Rotation};
    }
    const btTransform world = r->Body->getWorldTransform() * ShapeOffset(r->Desc.Shape).inverse();
    return Pose{ToGlm(world.getOrigin()), Normalized(ToGlm(world.getRotation()))};
}

bool PhysicsWorld::SetActive(ColliderId id, bool active) {
    Record* r = Find(id);
    if (!r) {
        return false;
    }
    r->Desc.Active = active;
    if (active) {
        Attach(*r);
    } else {
        Detach(*r);
    }
    return true;
}

bool PhysicsWorld::IsActive(ColliderId id) const {
    const Record* r = Find(id);
    return r && r->Desc.Active;
}

bool PhysicsWorld::SetTrigger(ColliderId id, bool trigger) {
    ++m_Impl->FilterChanges;
    Record* r = Find(id);
    if (!r) {
        return false;
    }
    if (r->Desc.IsTrigger != trigger) {
        r->Desc.IsTrigger = trigger;
        // The flags change only while the body is out, so no existing pair sees a collider switch
        // between solid and trigger. Reattach then puts it back only if it is active.
        Detach(*r);
        if (r->Desc.Body == BodyType::Dynamic) {
            int flags = r->Body->getCollisionFlags();
            flags = trigger ? (flags | btCollisionObject::CF_NO_CONTACT_RESPONSE)
                            : (flags & ~btCollisionObject::CF_NO_CONTACT_RESPONSE);
            r->Body->setCollisionFlags(flags);
        } else {
            ApplyBodyType(*r);  // a kinematic collider is simulated as static while it is a trigger
        }
        Reattach(*r);
    }
    return true;
}

bool PhysicsWorld::IsTrigger(ColliderId id) const {
    const Record* r = Find(id);
    return r && r->Desc.IsTrigger;
}

bool PhysicsWorld::SetLayer(ColliderId id, int layer) {
    ++m_Impl->FilterChanges;
    Record* r = Find(id);
    if (!r) {
        return false;
    }
    if (layer < 0 || layer >= PhysicsLayers::Count) {
        Log::Warning("Physics layer {0} is outside 0..31; the layer was not changed.", layer);
        return false;
    }
    // Bullet copies the group and mask when a body is added, so a new layer counts only after
    // rejoining. An unchanged layer skips that and keeps the pairs with their stored answers.
    if (r->Desc.Layer != layer) {
        r->Desc.Layer = layer;
        Reattach(*r);
    }
    return true;
}

bool PhysicsWorld::SetListens(ColliderId id, bool listens) {
    Record* r = Find(id);
    if (!r) {
        return false;
    }
    if (r->Desc.Listens != listens) {
        ++m_Impl->FilterChanges;
        r->Desc.Listens = listens;
        r->MarkListens();
        Reattach(*r);  // the broadphase judges a pair only when it begins: rejoin so every pair is judged again
    }
    return true;
}

bool PhysicsWorld::Listens(ColliderId id) const {
    const Record* r = Find(id);
    return r && r->Desc.Listens;
}

int PhysicsWorld::GetLayer(ColliderId id) const {
    const Record* r = Find(id);
    return r ? r->Desc.Layer : -1;
}

bool PhysicsWorld::SetShape(ColliderId id, const PhysicsShape& shape) {
    Record* r = Find(id);
    if (!r) {
        return false;
    }
    // Read before the shape changes: a dynamic body's pose is derived with the old shape's offset.
    // The body is then placed again with the new offset, so the owner stays put even if the
    // shape's center moved.
    const std::optional<Pose> pose = GetPose(id);
    const bool wasInWorld = r->InWorld;
    Detach(*r);
    r->Desc.Shape = Sanitized(shape);
    r->MarkMoved(m_Impl->StepIndex + 1);
    r->Shape = MakeShape(r->Desc.Shape);
    r->Body->setCollisionShape(r->Shape.get());
    if (r->Desc.Body == BodyType::Dynamic) {
        // Inertia depends on the shape, so it has to be computed again even though the mass is the
        // same.
        btVector3 inertia(0, 0, 0);
        r->Shape->calculateLocalInertia(r->Desc.Mass, inertia);
        r->Body->setMassProps(r->Desc.Mass, inertia);
        r->Body->updateInertiaTensor();
    }
    if (pose) {
        const btTransform world = btTransform(ToBt(pose->Rotation), ToBt(pose->Position)) * ShapeOffset(r->Desc.Shape);
        r->Body->setWorldTransform(world);
        r->Body->setInterpolationWorldTransform(world);
    }
    if (wasInWorld) {
        Attach(*r);
    }
    return true;
}

std::optional<PhysicsShape> PhysicsWorld::GetShape(ColliderId id) const {
    const Record* r = Find(id);
    return r ? std::optional<PhysicsShape>(r->Desc.Shape) : std::nullopt;
}

std::optional<std::int64_t> PhysicsWorld::GetUserHandle(ColliderId id) const {
    const Record* r = Find(id);
    return r ? std::optional<std::int64_t>(r->Desc.UserHandle) : std::nullopt;
}

// The mass is used only for dynamic bodies; other types keep the stored one. Velocity, pending
// forces and the no-gravity setting are reset, so a caller that wants the body without gravity
// must say so again.
bool PhysicsWorld::SetBodyType(ColliderId id, BodyType type, float mass) {
    Record* r = Find(id);
    if (!r) {
        return false;
    }
    const std::optional<Pose> pose = GetPose(id);
    const bool wasInWorld = r->InWorld;
    Detach(*r);
    // Stores the simulated pose in the description before the type changes. Once the body is no
    // longer dynamic, GetPose reads it from there, and without this it would return the pose from
    // before the simulation moved it.
    if (pose) {
        r->Desc.Position = pose->Position;
        r->Desc.Rotation = pose->Rotation;
    }
    r->Desc.Body = type;
    r->MarkMoved(m_Impl->StepIndex + 1);
    if (type == BodyType::Dynamic) {
        r->Desc.Mass = mass;
    }
    r->Body->setLinearVelocity(btVector3(0, 0, 0));
    r->Body->setAngularVelocity(btVector3(0, 0, 0));
    r->Body->clearForces();
    r->Body->setFlags(r->Body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    ApplyBodyType(*r);
    const btTransform world = btTransform(ToBt(r->Desc.Rotation), ToBt(r->Desc.Position)) * ShapeOffset(r->Desc.Shape);
    r->Body->setWorldTransform(world);
    r->Body->setInterpolationWorldTransform(world);
    if (wasInWorld) {
        Attach(*r);
    }
    return true;
}

std::optional<BodyType> PhysicsWorld::GetBodyType(ColliderId id) const {
    const Record* r = Find(id);
    return r ? std::optional<BodyType>(r->Desc.Body) : std::nullopt;
}

// Refuses non-finite values, which would otherwise spread into the body's pose during integration.
// The body is woken because Bullet does not move a sleeping one, whatever its velocity.
bool PhysicsWorld::SetVelocity(ColliderId id, const glm::vec3& velocity) {
    Record* r = FindDynamic(id);
    if (!r || !IsFinite(velocity)) {
        return false;
    }
    r->Body->setLinearVelocity(ToBt(velocity));
    r->Body->activate(true);
    return true;
}

glm::vec3 PhysicsWorld::GetVelocity(ColliderId id) const {
    const Record* r = Find(id);
    return r && r->Desc.Body == BodyType::Dynamic ? ToGlm(r->Body->getLinearVelocity()) : glm::vec3(0.0f);
}

bool PhysicsWorld::SetAngularVelocity(ColliderId id, const glm::vec3& velocity) {
    Record* r = FindDynamic(id);
    if (!r || !IsFinite(velocity)) {
        return false;
    }
    r->Body->setAngularVelocity(ToBt(velocity));
    r->Body->activate(true);
    return true;
}

glm::vec3 PhysicsWorld::GetAngularVelocity(ColliderId id) const {
    const Record* r = Find(id);
    return r && r->Desc.Body == BodyType::Dynamic ? ToGlm(r->Body->getAngularVelocity()) : glm::vec3(0.0f);
}

bool PhysicsWorld::AddForce(ColliderId id, const glm::vec3& force, ForceMode mode) {
    Record* r = FindDynamic(id);
    if (!r || !IsFinite(force)) {
        return false;
    }
    btRigidBody& body = *r->Body;
    const btVector3 f = ToBt(force);
    // The first two modes act over the coming step, the last two change velocity at once.
    // Acceleration and VelocityChange ignore mass. For a body of mass 2, an acceleration of 3
    // becomes a force of 6, and an impulse of 6 adds a velocity of 3.
    switch (mode) {
        case ForceMode::Force:
            body.applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            body.applyCentralForce(f * r->Desc.Mass);
            break;
        case ForceMode::Impulse:
            body.applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            body.setLinearVelocity(body.getLinearVelocity() + f);
            break;
    }
    body.activate(true);
    return true;
}

bool PhysicsWorld::AddTorque(ColliderId id, const glm::vec3& torque, ForceMode mode) {
    Record* r = FindDynamic(id);
    if (!r || !IsFinite(torque)) {
        return false;
    }
    btRigidBody& body = *r->Body;
    const btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force:
            body.applyTorque(t);
            break;
        case ForceMode::Acceleration:
            // Torque that gives this angular acceleration whatever the inertia.
            body.applyTorque(body.getInvInertiaTensorWorld().inverse() * t);
            break;
        case ForceMode::Impulse:
            body.applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            body.setAngularVelocity(body.getAngularVelocity() + t);
            break;
    }
    body.activate(true);
    return true;
}

// The flag is what Attach and SetGravity consult later, while the direct call changes the gravity
// acting now; both are needed. Waking the body lets one that rests in mid-air start to fall.
bool PhysicsWorld::SetUseGravity(ColliderId id, bool useGravity) {
    Record* r = FindDynamic(id);
    if (!r) {
        return false;
    }
    int flags = r->Body->getFlags();
    flags = useGravity ? (flags & ~BT_DISABLE_WORLD_GRAVITY) : (flags | BT_DISABLE_WORLD_GRAVITY);
    r->Body->setFlags(flags);
    r->Body->setGravity(useGravity ? ToBt(m_Gravity) : btVector3(0, 0, 0));
    r->Body->activate(true);
    return true;
}

bool PhysicsWorld::SetMass(ColliderId id, float mass) {
    Record* r = FindDynamic(id);
    if (!r) {
        return false;
    }
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        Log::Warning("Rigid body mass {0} is not positive; the mass was not changed.", mass);
        return false;
    }
    r->Desc.Mass = mass;
    btVector3 inertia(0, 0, 0);
    r->Shape->calculateLocalInertia(mass, inertia);
    r->Body->setMassProps(mass, inertia);
    r->Body->updateInertiaTensor();
    return true;
}

bool PhysicsWorld::SetDamping(ColliderId id, float linear, float angular) {
    Record* r = FindDynamic(id);
    if (!r) {
        return false;
    }
    // Damping is the share of velocity lost per second, so it is kept within 0 and 1; NaN and
    // infinity become 0.
    auto clamp01 = [](float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; };
    r->Body->setDamping(clamp01(linear), clamp01(angular));
    return true;
}

bool PhysicsWorld::SetFreezeRotation(ColliderId id, bool freeze) {
    Record* r = FindDynamic(id);
    if (!r) {
        return false;
    }
    // A zero factor stops torques and contacts from adding spin, but does not remove spin the body
    // already has, so that is cleared separately.
    r->Body->setAngularFactor(freeze ? 0.0f : 1.0f);
    if (freeze) {
        r->Body->setAngularVelocity(btVector3(0, 0, 0));
    }
    return true;
}

bool PhysicsWorld::WakeUp(ColliderId id) {
    Record* r = FindDynamic(id);
    if (!r) {
        return false;
    }
    r->Body->activate(true);
    return true;
}

bool PhysicsWorld::Sleep(ColliderId id) {
    Record* r = FindDynamic(id);
    if (!r) {
        return false;
    }
    // Velocities are cleared first, so the body does not resume its old motion when something
    // wakes it.
    r->Body->setLinearVelocity(btVector3(0, 0, 0));
    r->Body->setAngularVelocity(btVector3(0, 0, 0));
    r->Body->forceActivationState(ISLAND_SLEEPING);
    return true;
}

bool PhysicsWorld::IsSleeping(ColliderId id) const {
    const Record* r = Find(id);
    return r && r->Desc.Body == BodyType::Dynamic && r->Body->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    if (!IsFinite(gravity)) {
        return;
    }
    m_Gravity = gravity;
    m_Impl->World.setGravity(ToBt(gravity));
    // Bullet's own setter reaches only awake bodies that are in the world. Sleeping and detached
    // ones are handled here, and bodies that opted out of gravity are left alone. The alive check
    // comes first because a released slot has no body.
    for (Record& r : m_Impl->Records) {
        if (r.Alive && r.Desc.Body == BodyType::Dynamic && (r.Body->getFlags() & BT_DISABLE_WORLD_GRAVITY) == 0) {
            r.Body->setGravity(ToBt(gravity));
            r.Body->activate(true);
        }
    }
}

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
    ++m_Impl->FilterChanges;
    if (layerA < 0 || layerA >= PhysicsLayers::Count || layerB < 0 || layerB >= PhysicsLayers::Count) {
        Log::Warning("Physics layers {0} and {1} must both lie in 0..31.", layerA, layerB);
        return;
    }
    if (GetLayerCollision(layerA, layerB) == collide) {
        return;
    }
    // Row and column are both layers, and the matrix is kept symmetric by writing each pair twice:
    // separating 2 and 5 clears bit 5 in row 2 and bit 2 in row 5. Colliders outside the world are
    // skipped below because Attach reads the new row when they join.
    auto set = [&](int row, int column) {
        std::uint32_t& bits = m_Matrix[static_cast<std::size_t>(row)];
        bits = collide ? (bits | PhysicsLayers::Bit(column)) : (bits & ~PhysicsLayers::Bit(column));
    };
    set(layerA, layerB);
    set(layerB, layerA);
    // The broadphase keeps filter bits per proxy, so colliders on the two layers rejoin with the new masks.
    for (Record& r : m_Impl->Records) {
        if (r.Alive && r.InWorld && (r.Desc.Layer == layerA || r.Desc.Layer == layerB)) {
            Reattach(r);
        }
    }
}

bool PhysicsWorld::GetLayerCollision(int layerA, int layerB) const {
    if (layerA < 0 || layerA >= PhysicsLayers::Count || layerB < 0 || layerB >= PhysicsLayers::Count) {
        return false;
    }
    return (m_Matrix[static_cast<std::size_t>(layerA)] & PhysicsLayers::Bit(layerB)) != 0;
}

std::uint32_t PhysicsWorld::GetLayerCollisionMask(int layer) const {
    if (layer < 0 || layer >= PhysicsLayers::Count) {
        return 0;
    }
    return m_Matrix[static_cast<std::size_t>(layer)];
}

// Advances by dt in one go and then reports trigger changes. The written form of the check also
// turns away NaN. A skipped call leaves the last events and the step count as they were.
void PhysicsWorld::Step(float dt) {
    if (!(dt > 0.0f) || !std::isfinite(dt)) {
        return;
    }
    if (m_Delivering) {
        Log::Warning("PhysicsWorld.Step called from a trigger callback; the step was skipped.");
        return;
    }
    // Counted before Bullet runs, so answers stored during this step carry its number and match
    // the marks that setters made for it in advance.
    ++m_Impl->StepIndex;
    m_Impl->Overlapping.clear();
    // With zero as the substep limit Bullet takes dt as one single step instead of dividing it or
    // carrying time over, so the overlap list is filled by one pass.
    m_Impl->World.stepSimulation(dt, 0, dt);
    if (m_Impl->FilterChanges == m_Impl->LastFilterChanges && m_Impl->Overlapping == m_Impl->LastOverlapping) {
        // Nothing began or ended, but the empty delivery still clears the previous step's events.
        Deliver({});
        return;
    }
    CollectOverlaps();
    // Recorded before delivery, so whatever a callback changes raises the counter past this value
    // and the next step does its bookkeeping again.
    m_Impl->LastFilterChanges = m_Impl->FilterChanges;
    std::swap(m_Impl->Overlapping, m_Impl->LastOverlapping);
    Deliver(m_Impl->Tracker.EndStep());
}

void PhysicsWorld::CollectOverlaps() {
    TriggerTracker& tracker = m_Impl->Tracker;
    tracker.BeginStep();
    // The indices were gathered during this step and no callback has run since, so they still name
    // the same records. The ids passed on carry the generation, which lets later lookups notice a
    // collider that has gone.
    for (const auto& [ia, ib] : m_Impl->Overlapping) {
        const Record& a = m_Impl->Records[ia];
        const Record& b = m_Impl->Records[ib];
        if (!a.Alive || !b.Alive || !a.InWorld || !b.InWorld || !(a.Desc.IsTrigger || b.Desc.IsTrigger)) {
            continue;
        }
        if (!GetLayerCollision(a.Desc.Layer, b.Desc.Layer)) {
            continue;
        }
        tracker.AddOverlap(ColliderId{ia, a.Generation}, a.Desc.UserHandle, ColliderId{ib, b.Generation},
                           b.Desc.UserHandle);
    }
}

// Callbacks may create, change or destroy colliders. Exits are passed on even when a collider is
// already gone, so a receiver has to cope with an id that no longer resolves; the event's user
// handles still identify both sides.
void PhysicsWorld::Deliver(std::vector<TriggerEvent> events) {
    m_LastEvents.clear();
    m_Delivering = true;
    for (const TriggerEvent& e : events) {
        if (e.Phase == TriggerPhase::Enter && (!IsAlive(e.A) || !IsAlive(e.B))) {
            // Destroyed by an earlier callback of this step: the pair never began for anyone.
            m_Impl->Tracker.DropPair(e.A, e.B);
            // The tracker no longer matches the overlaps it was given, so the next step must not
            // take the shortcut for unchanged pairs.
            ++m_Impl->FilterChanges;
            continue;
        }
        m_LastEvents.push_back(e);
        if (m_OnTrigger) {
            m_OnTrigger(e);
        }
    }
    m_Delivering = false;
    // The flag is already down, and no callback can still refer to these slots, so they can be
    // freed and reused.
    for (std::uint32_t index : m_PendingRelease) {
        Release(index);
    }
    m_PendingRelease.clear();
}

// Answers from the tracker rather than testing the shapes, so a move made since the last step does
// not show yet.
bool PhysicsWorld::IsOverlapping(ColliderId a, ColliderId b) const {
    return m_Impl->Tracker.IsOverlapping(a, b);
}

// The direction need not be normalized, and distances are in world units along it. Bullet reports
// a fraction of the ray: 0.25 on a ray of length 10 gives a distance of 2.5. A zero direction or a
// distance that is not positive finds nothing.
std::optional<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                                std::uint32_t layerMask, bool hitTriggers) const {
    const float length = glm::length(direction);
    if (!IsFinite(origin) || !std::isfinite(length) || length < 1e-6f || !(maxDistance > 0.0f)) {
        return std::nullopt;
    }
    // An infinite reach is cut to a long finite ray, since the end point has to be a finite
    // position.
    const float distance = std::isfinite(maxDistance) ? maxDistance : 1e6f;
    const glm::vec3 end = origin + direction / length * distance;
    LayerRayCallback callback(ToBt(origin), ToBt(end), layerMask, hitTriggers);
    m_Impl->World.rayTest(ToBt(origin), ToBt(end), callback);
    if (!callback.hasHit() || !callback.m_collisionObject) {
        return std::nullopt;
    }
    return MakeHit(callback.m_collisionObject, ToGlm(callback.m_hitPointWorld), ToGlm(callback.m_hitNormalWorld),
                   static_cast<float>(callback.m_closestHitFraction) * distance);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                                 std::uint32_t layerMask, bool hitTriggers) const {
    std::vector<RaycastHit> hits;
    const float length = glm::length(direction);
    if (!IsFinite(origin) || !std::isfinite(length) || length < 1e-6f || !(maxDistance > 0.0f)) {
        return hits;
    }
    const float distance = std::isfinite(maxDistance) ? maxDistance : 1e6f;
    const glm::vec3 end = origin + direction / length * distance;
    LayerAllHitsCallback callback(ToBt(origin), ToBt(end), layerMask, hitTriggers);
    m_Impl->World.rayTest(ToBt(origin), ToBt(end), callback);
    for (int i = 0; i < callback.m_collisionObjects.size(); ++i) {
        if (auto hit = MakeHit(callback.m_collisionObjects[i], ToGlm(callback.m_hitPointWorld[i]),
                               ToGlm(callback.m_hitNormalWorld[i]),
                               static_cast<float>(callback.m_hitFractions[i]) * distance)) {
            hits.push_back(*hit);
        }
    }
    // Bullet reports hits in the order it walks its tree. Sorting by distance, then handle, then
    // slot gives the same order each time, including for colliders hit at equal distance.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& l, const RaycastHit& r) {
        if (l.Distance != r.Distance) {
            return l.Distance < r.Distance;
        }
        if (l.UserHandle != r.UserHandle) {
            return l.UserHandle < r.UserHandle;
        }
        return l.Collider.Index < r.Collider.Index;
    });
    return hits;
}

// Turns a Bullet object into an id with the current generation, so the caller can keep the hit and
// later find out whether the collider still exists.
std::optional<RaycastHit> PhysicsWorld::MakeHit(const void* object, const glm::vec3& point, const glm::vec3& normal,
                                                float distance) const {
    const auto index = static_cast<std::uint32_t>(static_cast<const btCollisionObject*>(object)->getUserIndex());
    if (index >= m_Impl->Records.size() || !m_Impl->Records[index].Alive) {
        return std::nullopt;
    }
    const Record& r = m_Impl->Records[index];
    RaycastHit hit;
    hit.Collider = ColliderId{index, r.Generation};
    hit.UserHandle = r.Desc.UserHandle;
    hit.Point = point;
    hit.Normal = normal;
    hit.Distance = distance;
    return hit;
}

// Slots are released rather than erased, so their generations carry on and ids from before the
// call stay invalid. The tracker is emptied without any exit events being delivered.
void PhysicsWorld::Clear() {
    ++m_Impl->FilterChanges;
    for (std::uint32_t i = 0; i < m_Impl->Records.size(); ++i) {
        Record& r = m_Impl->Records[i];
        Detach(r);
        if (r.Alive || r.PendingRelease) {
            r.Alive = false;
            Release(i);
        }
    }
    m_PendingRelease.clear();
    m_Impl->AliveCount = 0;
    m_Impl->Tracker.Clear();
    m_LastEvents.clear();
}

}  // namespace platform
