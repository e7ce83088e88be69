/*
 * Switches colliders between static, kinematic and dynamic and drives the dynamic ones with
 * velocities, forces, torques, damping and sleep. Each call first resolves its id to a Record;
 * apart from SetBodyType, the per-collider setters use FindDynamic and return false when it finds
 * nothing. Mass is held both in the record's Desc and in the Bullet body, and gravity in
 * m_Gravity, the Bullet world and each body, so those copies are changed together. Bullet skips
 * sleeping bodies, which is why calls that should cause motion also activate the body.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/base/Log.h"
#include "platform/physics/PhysicsBulletMath.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsWorldImpl.h"

// Rigid bodies: the body type of a collider, velocities, forces, mass and sleep, and gravity.
namespace platform {

using namespace physics_detail;

bool PhysicsWorld::SetBodyType(ColliderId id, BodyType type, float mass) {
    Record* r = Find(id);
    if (!r) {
        return false;
    }
    // The pose is read before anything changes, because simulation moves a dynamic body away from
    // the position stored in Desc. Writing it back below keeps the collider where the body had got
    // to.
    const std::optional<Pose> pose = GetPose(id);
    const bool wasInWorld = r->InWorld;
    Detach(*r);
    if (pose) {
        r->Desc.Position = pose->Position;
        r->Desc.Rotation = pose->Rotation;
    }
    r->Desc.Body = type;
    // Must follow the change of Desc.Body, which MarkMoved copies onto the body as its dynamic
    // flag. Step raises StepIndex before testing pairs, hence the + 1: with StepIndex 7 the mark
    // is 8, so an answer remembered from step 7 is too old and the pair is tested again in step 8.
    r->MarkMoved(m_Impl->StepIndex + 1);
    if (type == BodyType::Dynamic) {
        r->Desc.Mass = mass;
    }
    // The same btRigidBody serves every body type, so motion and pending forces from its earlier
    // type would otherwise carry over. Gravity is switched back on too, even if SetUseGravity had
    // turned it off.
    r->Body->setLinearVelocity(btVector3(0, 0, 0));
    r->Body->setAngularVelocity(btVector3(0, 0, 0));
    r->Body->clearForces();
    r->Body->setFlags(r->Body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    ApplyBodyType(*r);
    PlaceBodyAt(*r->Body, r->Desc.Position, r->Desc.Rotation, r->Desc.Shape);
    // A collider that was outside the world stays outside; only its settings change.
    if (wasInWorld) {
        Attach(*r);
    }
    return true;
}

std::optional<BodyType> PhysicsWorld::GetBodyType(ColliderId id) const {
    const Record* r = Find(id);
    return r ? std::optional<BodyType>(r->Desc.Body) : std::nullopt;
}

bool PhysicsWorld::SetVelocity(ColliderId id, const glm::vec3& velocity) {
    Record* r = FindDynamic(id);
    if (!r || !IsFinite(velocity)) {
        return false;
    }
    r->Body->setLinearVelocity(ToBt(velocity));
    r->Body->activate(true);
    return true;
}

// Zero also stands for a stale id or a collider that is not dynamic, so it does not prove that a
// body is at rest.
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

// For mass 2, a force of 10 along x and a 0.02 s step, before damping: Force adds 10 / 2 * 0.02 =
// 0.1 to the velocity, Acceleration adds 0.2 whatever the mass, Impulse adds 5 at once and
// VelocityChange adds 10 at once.
bool PhysicsWorld::AddForce(ColliderId id, const glm::vec3& force, ForceMode mode) {
    Record* r = FindDynamic(id);
    if (!r || !IsFinite(force)) {
        return false;
    }
    btRigidBody& body = *r->Body;
    const btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            body.applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // Bullet divides the force by the body's mass later, so multiplying by it here cancels
            // out. This relies on Desc.Mass matching the body, which SetMass maintains.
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

// The flag and the body's own gravity go together: the flag makes SetGravity pass this body by,
// while the vector is what Bullet applies in a step.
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
    // Written as a negation so that NaN is refused as well. Zero must not get through, since
    // Bullet treats a body of zero mass as static.
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        Log::Warning("Rigid body mass {0} is not positive; the mass was not changed.", mass);
        return false;
    }
    r->Desc.Mass = mass;
    // Inertia depends on shape and mass together: a solid sphere of radius 0.5 and mass 2 gets 0.4
    // * 2 * 0.25 = 0.2 about each axis. The world-space tensor is a separate copy and is refreshed
    // here, because AddTorque reads it.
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
    // The finite test comes first because std::clamp would let NaN through. A damping of 0.5
    // leaves half the velocity after one second, and 1 removes it all.
    auto clamp01 = [](float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; };
    r->Body->setDamping(clamp01(linear), clamp01(angular));
    return true;
}

bool PhysicsWorld::SetFreezeRotation(ColliderId id, bool freeze) {
    Record* r = FindDynamic(id);
    if (!r) {
        return false;
    }
    r->Body->setAngularFactor(freeze ? 0.0f : 1.0f);
    // A zero angular factor only blocks later turning impulses; spin the body already has would go
    // on without this.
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
    r->Body->setLinearVelocity(btVector3(0, 0, 0));
    r->Body->setAngularVelocity(btVector3(0, 0, 0));
    // The forced variant sets the state even where setActivationState would refuse. Velocities are
    // cleared first so that a later wake-up does not resume the old motion.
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
    // Bullet's world setter hands the new gravity only to awake bodies it contains. This loop also
    // reaches sleeping and detached ones, and wakes them so that resting bodies react. Bodies with
    // gravity turned off keep their zero vector.
    for (Record& r : m_Impl->Records) {
        if (r.Alive && r.Desc.Body == BodyType::Dynamic && (r.Body->getFlags() & BT_DISABLE_WORLD_GRAVITY) == 0) {
            r.Body->setGravity(ToBt(gravity));
            r.Body->activate(true);
        }
    }
}

}  // namespace platform
