/*
 * Finds random positions on the navigation mesh through whatever GameEntry::Nav holds at the time
 * of the call. GetPos computes a point inside a random mesh triangle, while InitCachedPos probes a
 * rectangle around the origin and keeps the hits in CachedRandomPos. IsGround applies the same
 * distance test to a given point. InitCachedPos tops the cache up to _cachedCount, so a fresh set
 * needs ClearAllCached first.
 */
#include "entity/RandomPosTools.h"

#include "entity/MathUtility.h"
#include "entry/GameEntry.h"
#include "platform/base/Log.h"
#include "platform/nav/INavQuery.h"
#include "platform/physics/PhysicsLayers.h"

namespace arena {

namespace {

// Within this distance a point counts as on the mesh [Units: m].
constexpr float kGroundDistance = 1.0f;

}  // namespace

platform::INavQuery* RandomPosTools::Nav() {
    return GameEntry::Nav;
}

void RandomPosTools::Init() {
    using platform::PhysicsLayers;
    _layerMaskDefault = PhysicsLayers::Bit(PhysicsLayers::Default);
    _layerMask = PhysicsLayers::Bit(PhysicsLayers::Ground);
    _layerMaskBuild = PhysicsLayers::Bit(PhysicsLayers::Build);
}

glm::vec3 RandomPosTools::GetPos() const {
    const platform::INavQuery* nav = Nav();
    if (nav == nullptr || !nav->HasNavMesh()) {
        platform::Log::Error("No navigation mesh to draw a position from.");
        // The origin could also be a real position, so only the log tells a caller that the draw
        // failed.
        return glm::vec3(0.0f);
    }
    const platform::NavMeshTriangulation& mesh = nav->CalculateTriangulation();
    const int triangles = static_cast<int>(mesh.Indices.size() / 3);
    if (triangles == 0) {
        platform::Log::Error("No navigation mesh to draw a position from.");
        return glm::vec3(0.0f);
    }
    // Whole triangles only: three indices taken across two triangles can span a hole or a gap between islands.
    const int first = MathUtility::Random(0, triangles) * 3;
    const auto vertex = [&](int index) -> const glm::vec3& {
        return mesh.Vertices[static_cast<std::size_t>(mesh.Indices[static_cast<std::size_t>(index)])];
    };
    const glm::vec3& a = vertex(first);
    const glm::vec3& b = vertex(first + 1);
    const glm::vec3& c = vertex(first + 2);
    const float r = MathUtility::Random(0.0f, 1.0f);
    const float s = MathUtility::Random(0.0f, 1.0f);
    // First a point on edge a-b, then a step from it towards c, which cannot leave the triangle.
    // With r and s both 0.5 the result is a quarter a, a quarter b and half c.
    const glm::vec3 p = a + (b - a) * r;
    return p + (c - p) * s;
}

bool RandomPosTools::IsGround(const glm::vec3& pos) const {
    const platform::INavQuery* nav = Nav();
    platform::NavMeshHit hit;
    return nav != nullptr && nav->SamplePosition(pos, hit, kGroundDistance, platform::NavAllAreas);
}

void RandomPosTools::InitCachedPos() {
    const platform::INavQuery* nav = Nav();
    int retries = 0;
    while (static_cast<int>(CachedRandomPos.size()) < _cachedCount) {
        const glm::vec3 probe(MathUtility::Random(static_cast<float>(-_size.x), static_cast<float>(_size.x)), 0.0f,
                              MathUtility::Random(static_cast<float>(-_size.y), static_cast<float>(_size.y)));
        platform::NavMeshHit hit;
        if (nav != nullptr && nav->SamplePosition(probe, hit, kGroundDistance, platform::NavAllAreas)) {
            // Stores the point found on the mesh, not the probe, whose height is always 0.
            CachedRandomPos.push_back(hit.Position);
            continue;
        }
        // Misses add up over the whole fill and a hit does not reset them. This bounds the loop
        // even when nav is null, and the cache may then hold fewer than _cachedCount points.
        ++retries;
        if (retries >= _logCount) {
            platform::Log::Warning("Layer Ground is null");
            break;
        }
    }
    platform::Log::Info("初始化点位 {0}   /重复 {1}", static_cast<int>(CachedRandomPos.size()), retries);
}

void RandomPosTools::ClearAllCached() {
    CachedRandomPos.clear();
}

}  // namespace arena
