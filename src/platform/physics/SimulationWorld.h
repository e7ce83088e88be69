#pragma once

#include <btBulletDynamicsCommon.h>

// The collision world and pair filter behind PhysicsWorld; not for use outside it.
namespace platform::physics_detail {

inline bool IsSolid(const btCollisionObject& object) {
    return object.hasContactResponse();
}

// Copied from the record onto its body (see PhysicsWorld::Record::MarkListens), so the filter needs no lookup.
inline bool IsListening(const btCollisionObject& object) {
    return object.getUserPointer() != nullptr;
}

// Layer masks as usual; besides, two solids that the simulation never moves need no pair at all, and neither does
// a trigger pair that no one on either side listens to.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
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
        btDispatcherInfo& info = getDispatchInfo();
        info.m_timeStep = timeStep;
        info.m_stepCount = 0;
        info.m_debugDraw = getDebugDrawer();
        performDiscreteCollisionDetection();
        updateActivationState(timeStep);
    }
};

}  // namespace platform::physics_detail
