#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ShapeOverlap.h"
#include "platform/physics/SimulationWorld.h"
#include "platform/physics/TriggerTracker.h"

// The state behind PhysicsWorld, shared by the files that implement it; not for use outside them.
namespace platform {

namespace physics_detail {

// Bullet's broadphase re-files a moving collider whenever it leaves its padded bounds, and looks for new pairs
// each time. Players and the food they carry cover about 0.1 m a step: with a metre of padding they are re-filed
// every few metres rather than every step, for a few more candidate pairs that the exact bounds test drops cheaply.
constexpr btScalar kBroadphasePadding = 1.0f;

}  // namespace physics_detail

struct PhysicsWorld::Record {
    std::uint32_t Generation = 1;
    bool Alive = false;
    bool InWorld = false;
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

    void MarkMoved(std::uint64_t step) {
        MovedAt = step;
        if (Body != nullptr) {
            constexpr auto most = static_cast<std::uint64_t>(std::numeric_limits<int>::max());
            Body->setUserIndex2(static_cast<int>(std::min(step, most)));
            Body->setUserIndex3(Desc.Body == BodyType::Dynamic ? 1 : 0);
        }
    }
};

struct PhysicsWorld::Impl {
    // Hands trigger pairs to our own overlap tests: they need a yes or no, never contact points for a solver.
    struct Dispatcher : btCollisionDispatcher {
        explicit Dispatcher(btCollisionConfiguration* configuration, Impl& owner)
            : btCollisionDispatcher(configuration), Owner(owner) {
            setNearCallback(&Impl::NearCallback);
        }
        Impl& Owner;
    };

    Impl() {
        World.getPairCache()->setOverlapFilterCallback(&Filter);
        gDbvtMargin = physics_detail::kBroadphasePadding;  // Bullet keeps it process-wide; every world wants the same
    }

    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
    bool TriggerPairOverlaps(btBroadphasePair& pair, const btCollisionObject& a, const btCollisionObject& b);
    PlacedShape Placed(const btCollisionObject& object) const;

    btDefaultCollisionConfiguration Configuration;
    Dispatcher Dispatch{&Configuration, *this};
    btDbvtBroadphase Broadphase;
    btSequentialImpulseConstraintSolver Solver;
    physics_detail::SimulationWorld World{&Dispatch, &Broadphase, &Solver, &Configuration};
    physics_detail::PairFilter Filter;
    std::vector<Record> Records;
    std::vector<std::uint32_t> FreeSlots;
    TriggerTracker Tracker;
    // Record indices of the trigger pairs found overlapping in the current step, and in the step before.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> Overlapping;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> LastOverlapping;
    // Counts changes to what decides whether an overlap is a trigger contact (records joining or leaving the
    // world, trigger flags, layers, the layer matrix, pairs dropped): while it and the overlaps stand still, so do
    // the contacts, and a step needs no bookkeeping.
    std::uint64_t FilterChanges = 0;
    std::uint64_t LastFilterChanges = ~std::uint64_t{0};
    std::uint64_t StepIndex = 0;
    int AliveCount = 0;
};

}  // namespace platform
