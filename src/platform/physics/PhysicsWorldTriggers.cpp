#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/base/Log.h"
#include "platform/physics/PhysicsBulletMath.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsWorldImpl.h"

// The step: Bullet's pass over the pairs, our exact tests for trigger pairs, and the enter and exit events.
namespace platform {

using namespace physics_detail;

namespace {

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

void PhysicsWorld::Impl::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                      const btDispatcherInfo& info) {
    Impl& impl = static_cast<Dispatcher&>(dispatcher).Owner;
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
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
    for (int i = 0; i < 3; ++i) {
        placed.Axes[i] = ToGlm(basis.getColumn(i));
    }
    placed.HalfExtents = shape.Size * 0.5f;
    placed.Radius = shape.Radius;
    placed.HalfSegment = shape.Type == ShapeType::Capsule ? std::max(0.0f, shape.Height * 0.5f - shape.Radius) : 0.0f;
    return placed;
}

void PhysicsWorld::Step(float dt) {
    if (!(dt > 0.0f) || !std::isfinite(dt)) {
        return;
    }
    if (m_Delivering) {
        Log::Warning("PhysicsWorld.Step called from a trigger callback; the step was skipped.");
        return;
    }
    ++m_Impl->StepIndex;
    m_Impl->Overlapping.clear();
    m_Impl->World.stepSimulation(dt, 0, dt);
    if (m_Impl->FilterChanges == m_Impl->LastFilterChanges && m_Impl->Overlapping == m_Impl->LastOverlapping) {
        Deliver({});
        return;
    }
    CollectOverlaps();
    m_Impl->LastFilterChanges = m_Impl->FilterChanges;
    std::swap(m_Impl->Overlapping, m_Impl->LastOverlapping);
    Deliver(m_Impl->Tracker.EndStep());
}

void PhysicsWorld::CollectOverlaps() {
    TriggerTracker& tracker = m_Impl->Tracker;
    tracker.BeginStep();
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

void PhysicsWorld::Deliver(std::vector<TriggerEvent> events) {
    m_LastEvents.clear();
    m_Delivering = true;
    for (const TriggerEvent& e : events) {
        if (e.Phase == TriggerPhase::Enter && (!IsAlive(e.A) || !IsAlive(e.B))) {
            // Destroyed by an earlier callback of this step: the pair never began for anyone.
            m_Impl->Tracker.DropPair(e.A, e.B);
            ++m_Impl->FilterChanges;
            continue;
        }
        m_LastEvents.push_back(e);
        if (m_OnTrigger) {
            m_OnTrigger(e);
        }
    }
    m_Delivering = false;
    for (std::uint32_t index : m_PendingRelease) {
        Release(index);
    }
    m_PendingRelease.clear();
}

bool PhysicsWorld::IsOverlapping(ColliderId a, ColliderId b) const {
    return m_Impl->Tracker.IsOverlapping(a, b);
}

}  // namespace platform
