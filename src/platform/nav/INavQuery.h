#pragma once

#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

#include "platform/nav/NavTypes.h"

namespace platform {

class Random;

// Read-only queries on the navigation mesh of the active level. NavSystem answers them for whatever level is
// loaded (and answers "nothing" while none is); NavWorld answers them for one built mesh. Every answer depends
// only on the mesh and the arguments, so a seed replays the same points and paths.
class INavQuery {
public:
    virtual ~INavQuery() = default;

    // True while a mesh with at least one polygon exists.
    virtual bool HasNavMesh() const = 0;

    // The point of the mesh nearest to source within maxDistance (a sphere), restricted to areaMask.
    // hit.Hit is false (and the function returns false) when there is none, when maxDistance <= 0 or when an
    // argument is not finite.
    virtual bool SamplePosition(const glm::vec3& source, NavMeshHit& hit, float maxDistance,
                                NavAreaMask areaMask = NavAllAreas) const = 0;

    // A point drawn uniformly by surface area over the whole mesh; exactly three draws of random.
    // Nothing when there is no mesh.
    virtual std::optional<glm::vec3> RandomPoint(Random& random) const = 0;

    // The mesh as triangles. The reference stays valid until the mesh changes (obstacles carving, a rebuild,
    // the level unloading); MeshRevision() tells when that happened.
    virtual const NavMeshTriangulation& CalculateTriangulation() const = 0;

    // Shortest path between the mesh points nearest to from and to. Returns false for NavPathStatus::Invalid.
    virtual bool CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path,
                               NavAreaMask areaMask = NavAllAreas) const = 0;

    // Changes whenever the mesh does (build, carve, unload); equal revisions mean equal answers.
    virtual std::uint64_t MeshRevision() const = 0;
};

}  // namespace platform
