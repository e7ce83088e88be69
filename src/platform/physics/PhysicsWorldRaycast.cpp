/*
 * Casts a ray as a finite segment through the Bullet world and reports the nearest collider or all
 * of them. The callbacks filter candidates by layer and trigger flag before any shape is tested,
 * and MakeHit then maps each Bullet object back to its record through the user index. Distances
 * come from Bullet's hit fraction times the segment length. The queries change no state of the
 * world.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/physics/PhysicsBulletMath.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsWorldImpl.h"

// Ray casts against the active colliders, filtered by the ray's own layer mask.
namespace platform {

using namespace physics_detail;

namespace {

// Rays filter by their own layer mask only: the collision matrix is about pairs of colliders, not queries.
bool RayAccepts(const btBroadphaseProxy* proxy, std::uint32_t layerMask, bool hitTriggers) {
    // Only the proxy's group bits are compared and its own collision mask is ignored. A group of 8
    // passes a layerMask of 10, since 8 & 10 is 8, but fails a mask of 5.
    const auto group = static_cast<std::uint32_t>(proxy->m_collisionFilterGroup);
    if ((group & layerMask) == 0) {
        return false;
    }
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return hitTriggers || (object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) == 0;
}

// Replaces Bullet's default group and mask check. Bullet asks needsCollision before testing the
// shape, so a rejected collider never shortens the ray and cannot hide an accepted one behind it.
struct LayerRayCallback : btCollisionWorld::ClosestRayResultCallback {
    LayerRayCallback(const btVector3& from, const btVector3& to, std::uint32_t mask, bool triggers)
        : ClosestRayResultCallback(from, to), LayerMask(mask), HitTriggers(triggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return RayAccepts(proxy, LayerMask, HitTriggers); }

    std::uint32_t LayerMask;
    bool HitTriggers;
};

// Unlike the closest-hit callback, this one leaves the ray at full length after a hit, so
// colliders further along are still found, in no useful order.
struct LayerAllHitsCallback : btCollisionWorld::AllHitsRayResultCallback {
    LayerAllHitsCallback(const btVector3& from, const btVector3& to, std::uint32_t mask, bool triggers)
        : AllHitsRayResultCallback(from, to), LayerMask(mask), HitTriggers(triggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return RayAccepts(proxy, LayerMask, HitTriggers); }

    std::uint32_t LayerMask;
    bool HitTriggers;
};

}  // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                                std::uint32_t layerMask, bool hitTriggers) const {
    const float length = glm::length(direction);
    // A length below 1e-6 is refused because the direction is divided by it. The negated
    // comparison turns away zero, negative and NaN distances, while infinity passes and is
    // replaced by 1e6 below.
    if (!IsFinite(origin) || !std::isfinite(length) || length < 1e-6f || !(maxDistance > 0.0f)) {
        return std::nullopt;
    }
    const float distance = std::isfinite(maxDistance) ? maxDistance : 1e6f;
    // The direction need not be of unit length: (0, 0, 2) with a maxDistance of 10 ends 10 units
    // along z, not 20. A hit fraction of 0.25 then means a distance of 2.5.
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
    // Bullet fills these arrays in parallel, so index i describes one hit in all of them. Objects
    // without a live record are dropped.
    for (int i = 0; i < callback.m_collisionObjects.size(); ++i) {
        if (auto hit = MakeHit(callback.m_collisionObjects[i], ToGlm(callback.m_hitPointWorld[i]),
                               ToGlm(callback.m_hitNormalWorld[i]),
                               static_cast<float>(callback.m_hitFractions[i]) * distance)) {
            hits.push_back(*hit);
        }
    }
    // The tie-breaks make the order independent of how Bullet walks its tree: (2.0, handle 7),
    // (1.5, handle 9), (2.0, handle 3) become handles 9, 3, 7. Distances are compared exactly
    // because a tolerance would break the strict ordering std::sort requires.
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

std::optional<RaycastHit> PhysicsWorld::MakeHit(const void* object, const glm::vec3& point, const glm::vec3& normal,
                                                float distance) const {
    // A negative user index, such as Bullet's default of -1, becomes a huge unsigned value and
    // fails the range check below.
    const auto index = static_cast<std::uint32_t>(static_cast<const btCollisionObject*>(object)->getUserIndex());
    if (index >= m_Impl->Records.size() || !m_Impl->Records[index].Alive) {
        return std::nullopt;
    }
    const Record& r = m_Impl->Records[index];
    RaycastHit hit;
    // The record's current generation goes into the id, so a caller that keeps the hit can be told
    // apart from a later user of the same slot.
    hit.Collider = ColliderId{index, r.Generation};
    hit.UserHandle = r.Desc.UserHandle;
    hit.Point = point;
    hit.Normal = normal;
    hit.Distance = distance;
    return hit;
}

}  // namespace platform
