/*
 * Keeps each collider as a Bullet rigid body in a reusable slot and hands out ids made of slot
 * index and generation. A call resolves its id through Find, changes the record's Desc, which
 * holds what the owner asked for, and carries the change to the body; InWorld tells whether that
 * body is in the Bullet world right now. Bullet reads layer bits and the static flag when a body
 * is added, so changes to them go through Detach and Attach. Bodies sit at the centre of their
 * shape, not at the owner's pose, so poses are converted on the way in and out.
 */
#include "platform/physics/PhysicsWorld.h"

#include <cmath>
#include <memory>
#include <optional>

#include "platform/base/Log.h"
#include "platform/physics/PhysicsBulletMath.h"
#include "platform/physics/PhysicsWorldImpl.h"

// Colliders: their slots, their life in the world and their fields, and the layer matrix. Rigid bodies, the step
// with its trigger pairs, and ray casts are in the other PhysicsWorld*.cpp files.
namespace platform {

using namespace physics_detail;

namespace {

// Both the smallest size accepted and the value a smaller one is replaced with, in world units.
constexpr float kMinSize = 0.001f;

// Repairs a shape instead of refusing it, so creation and SetShape go on with bad input. MakeShape
// relies on the result: sizes of at least kMinSize and a height that leaves room for both caps.
PhysicsShape Sanitized(PhysicsShape shape) {
    bool fixed = false;
    auto clampSize = [&fixed](float& value) {
        if (!(value >= kMinSize)) {  // also catches NaN
            value = kMinSize;
            fixed = true;
        }
    };
    // The sizes are checked whatever the shape type, so a sphere with a zero box Size also counts
    // as fixed and logs.
    clampSize(shape.Size.x);
    clampSize(shape.Size.y);
    clampSize(shape.Size.z);
    clampSize(shape.Radius);
    // Needs the radius already clamped. A capsule with radius 0.5 and height 0.6 gets height 1.0,
    // which is a sphere; a NaN height fails the comparison and ends up the same.
    if (!(shape.Height >= 2.0f * shape.Radius)) {
        shape.Height = 2.0f * shape.Radius;
        // A sphere or box does not use Height, so correcting it there gives no warning; an earlier
        // fix stays remembered.
        fixed = shape.Type == ShapeType::Capsule || fixed;
    }
    if (!IsFinite(shape.Center)) {
        shape.Center = glm::vec3(0.0f);
        fixed = true;
    }
    // A non-finite orientation becomes the identity without setting fixed, so it is not logged.
    shape.Orientation = IsFinite(shape.Orientation) ? Normalized(shape.Orientation) : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    if (fixed) {
        Log::Warning("Collider shape has a size that is not positive; it was clamped to {0}.", kMinSize);
    }
    return shape;
}

// Expects a shape that went through Sanitized. The caller owns the result and must keep it alive
// as long as a body points at it.
std::unique_ptr<btCollisionShape> MakeShape(const PhysicsShape& shape) {
    switch (shape.Type) {
        case ShapeType::Sphere:
            return std::make_unique<btSphereShape>(shape.Radius);
        case ShapeType::Capsule:
            // Bullet measures a capsule between the centres of its caps: radius 0.5 and full
            // height 2.0 give 1.0 here.
            return std::make_unique<btCapsuleShape>(shape.Radius, shape.Height - 2.0f * shape.Radius);
        case ShapeType::Box:
        default:
            // Bullet takes half extents, so an edge of 1.0 is passed as 0.5.
            return std::make_unique<btBoxShape>(ToBt(shape.Size * 0.5f));
    }
}

}  // namespace

// At first every layer collides with every layer, itself included.
PhysicsWorld::PhysicsWorld() : m_Impl(std::make_unique<Impl>()) {
    m_Matrix.fill(PhysicsLayers::AllLayers);
    m_Impl->World.setGravity(ToBt(m_Gravity));
}

PhysicsWorld::~PhysicsWorld() {
    Clear();
}

// The generation rejects ids from before a slot was reused. Alive is needed as well: a collider
// destroyed during event delivery keeps its generation until Release, yet must no longer be found.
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

PhysicsWorld::Record* PhysicsWorld::FindDynamic(ColliderId id) {
    Record* r = Find(id);
    return r && r->Desc.Body == BodyType::Dynamic ? r : nullptr;
}

// Bad input is corrected with a warning rather than refused, so the caller gets a valid id in any
// case. The generation is not touched here; Release already moved it on for a reused slot.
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
    // Mass 0 and no motion state are placeholders: ApplyBodyType sets the real mass, and poses are
    // written to the body directly.
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, r.Shape.get());
    info.m_friction = 0.6f;
    info.m_restitution = 0.0f;
    info.m_angularDamping = 0.05f;
    r.Body = std::make_unique<btRigidBody>(info);
    // Leads from a Bullet body back to its record.
    r.Body->setUserIndex(static_cast<int>(index));
    r.MarkMoved(r.MovedAt);
    r.MarkListens();
    const btTransform pose(ToBt(desc.Rotation), ToBt(desc.Position));
    // With Center (0, 1, 0) and an unrotated owner at y = 5, the body sits at y = 6; GetPose
    // undoes this to return 5.
    const btTransform offset = ShapeOffset(desc.Shape);
    r.Body->setWorldTransform(pose * offset);
    // Without this a kinematic body would seem to have moved here from the identity transform and
    // get a velocity from it in its first step.
    r.Body->setInterpolationWorldTransform(pose * offset);
    // Comes after shape and pose, because the inertia is computed from the shape and the world
    // inertia tensor from the body's rotation.
    ApplyBodyType(r);
    ++m_Impl->AliveCount;
    if (r.Desc.Active) {
        Attach(r);
    }
    return ColliderId{index, r.Generation};
}

// Rebuilds collision flags, mass and activation from Desc. Call it while the body is outside the
// world: Bullet keeps non-static bodies in a separate list, chosen by the static flag at the time
// of adding.
void PhysicsWorld::ApplyBodyType(Record& r) {
    btRigidBody& body = *r.Body;
    int flags =
        body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT |
                                     btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (r.Desc.IsTrigger) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    if (r.Desc.Body == BodyType::Dynamic) {
        // The negated comparison catches zero, negative and NaN, isfinite catches infinity. The
        // repaired mass is stored in Desc, since SetShape computes inertia from it later.
        if (!(r.Desc.Mass > 0.0f) || !std::isfinite(r.Desc.Mass)) {
            Log::Warning("Rigid body mass {0} is not positive; it uses 1.", r.Desc.Mass);
            r.Desc.Mass = 1.0f;
        }
        btVector3 inertia(0, 0, 0);
        r.Shape->calculateLocalInertia(r.Desc.Mass, inertia);
        body.setMassProps(r.Desc.Mass, inertia);
        body.setCollisionFlags(flags);
        body.updateInertiaTensor();
        // Forced, because the plain setter does not leave DISABLE_DEACTIVATION, the state a
        // non-dynamic body has.
        body.forceActivationState(ACTIVE_TAG);
        body.setDeactivationTime(0.0f);
    } else {
        // Mass 0 makes Bullet set the static flag by itself, so the flags must be written
        // afterwards or a kinematic body would count as static too.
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

// Does nothing to a body already in the world, so new filter bits take effect only after a Detach.
void PhysicsWorld::Attach(Record& r) {
    ++m_Impl->FilterChanges;
    if (r.InWorld) {
        return;
    }
    // The group is the collider's own layer bit, the mask its row of the matrix. Both are copied
    // into the broadphase on adding.
    const int group = static_cast<int>(PhysicsLayers::Bit(r.Desc.Layer));
    const int mask = static_cast<int>(m_Matrix[static_cast<std::size_t>(r.Desc.Layer)]);
    m_Impl->World.addRigidBody(r.Body.get(), group, mask);
    // Adding takes the bare bounds; posing widens them by the contact threshold, so touching shapes still pair.
    m_Impl->World.updateSingleAabb(r.Body.get());
    // Adding resets gravity and activation; put back what this collider asked for.
    if (r.Desc.Body == BodyType::Dynamic) {
        // The opt-out from gravity lives in the body's own flags, so it survives leaving and
        // rejoining the world.
        const bool noGravity = (r.Body->getFlags() & BT_DISABLE_WORLD_GRAVITY) != 0;
        r.Body->setGravity(noGravity ? btVector3(0, 0, 0) : ToBt(m_Gravity));
        r.Body->activate(true);
    } else {
        r.Body->forceActivationState(DISABLE_DEACTIVATION);
    }
    r.InWorld = true;
}

// Leaves Desc.Active alone, which is how Reattach knows whether the collider should come back.
void PhysicsWorld::Detach(Record& r) {
    ++m_Impl->FilterChanges;
    if (!r.InWorld) {
        return;
    }
    m_Impl->World.removeRigidBody(r.Body.get());
    r.InWorld = false;
}

// Ends the body's broadphase pairs and lets them form again under the current fields. An inactive
// or destroyed collider stays out.
void PhysicsWorld::Reattach(Record& r) {
    Detach(r);
    if (r.Desc.Active && r.Alive && !r.PendingRelease) {
        Attach(r);
    }
}

// The body leaves the world and the id goes stale at once, even when the slot itself is freed
// later. A second call with the same id returns false.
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

// The body must be detached before this. It goes before the shape because it holds a bare pointer
// to it.
void PhysicsWorld::Release(std::uint32_t index) {
    Record& r = m_Impl->Records[index];
    r.Body.reset();
    r.Shape.reset();
    r.PendingRelease = false;
    ++r.Generation;
    // Generation 0 marks an invalid id, so the count wraps from 4294967295 to 1.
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

// Places the collider at once, without sweeping through the space between. A stale id or
// non-finite pose returns false and changes nothing; a collider outside the world takes the pose
// too.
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
        // A sleeping body would otherwise stay hanging at its new place.
        r->Body->activate(true);
    }
    // Outside the world the body has no broadphase proxy whose bounds could be updated.
    if (r->InWorld) {
        m_Impl->World.updateSingleAabb(r->Body.get());
    }
    return true;
}

std::optional<Pose> PhysicsWorld::GetPose(ColliderId id) const {
    const Record* r = Find(id);
    if (!r) {
        return std::nullopt;
    }
    // Only the simulation moves dynamic bodies, so for the others the stored pose is the current
    // one and avoids rounding from the conversion.
    if (r->Desc.Body != BodyType::Dynamic) {
        return Pose{r->Desc.Position, r->Desc.Rotation};
    }
    // The body was placed at pose * offset, so multiplying by the inverse offset gives the owner's
    // pose back.
    const btTransform world = r->Body->getWorldTransform() * ShapeOffset(r->Desc.Shape).inverse();
    return Pose{ToGlm(world.getOrigin()), Normalized(ToGlm(world.getRotation()))};
}

// The collider keeps its id, slot and settings while inactive. Repeating the same state is
// harmless, as Attach and Detach check InWorld.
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
        // Out of the world before the flags change, since a kinematic collider switches between
        // static and non-static here and Bullet must remove it under the flags it was added with.
        Detach(*r);
        // Only the contact response differs for a dynamic body, so its mass and inertia are left
        // as they are.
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

// Unlike CreateCollider, which falls back to layer 0, a layer out of range is refused and the old
// one kept.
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
    // Read before Desc.Shape changes: for a dynamic body GetPose must undo the offset of the old
    // shape.
    const std::optional<Pose> pose = GetPose(id);
    const bool wasInWorld = r->InWorld;
    Detach(*r);
    r->Desc.Shape = Sanitized(shape);
    r->MarkMoved(m_Impl->StepIndex + 1);
    // This frees the old shape while the body still points at it, so nothing may use the body's
    // shape before the next line.
    r->Shape = MakeShape(r->Desc.Shape);
    r->Body->setCollisionShape(r->Shape.get());
    if (r->Desc.Body == BodyType::Dynamic) {
        btVector3 inertia(0, 0, 0);
        r->Shape->calculateLocalInertia(r->Desc.Mass, inertia);
        r->Body->setMassProps(r->Desc.Mass, inertia);
        r->Body->updateInertiaTensor();
    }
    if (pose) {
        // The new shape may have another offset, so the body is placed anew to keep the owner's
        // pose unchanged.
        PlaceBodyAt(*r->Body, pose->Position, pose->Rotation, r->Desc.Shape);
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

// Keeps the matrix symmetric: turning off 2 and 5 clears bit 5 in row 2 and bit 2 in row 5. That
// is why checking one direction is enough to see that nothing changes.
void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
    ++m_Impl->FilterChanges;
    if (layerA < 0 || layerA >= PhysicsLayers::Count || layerB < 0 || layerB >= PhysicsLayers::Count) {
        Log::Warning("Physics layers {0} and {1} must both lie in 0..31.", layerA, layerB);
        return;
    }
    if (GetLayerCollision(layerA, layerB) == collide) {
        return;
    }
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

// Frees the slots but keeps the records and their generations, so ids from before stay stale when
// slots are reused.
void PhysicsWorld::Clear() {
    ++m_Impl->FilterChanges;
    for (std::uint32_t i = 0; i < m_Impl->Records.size(); ++i) {
        Record& r = m_Impl->Records[i];
        Detach(r);
        // Slots that are already free are skipped; releasing one again would list it twice and
        // give two colliders the same record.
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
