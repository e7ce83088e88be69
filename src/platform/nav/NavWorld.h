#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/nav/INavQuery.h"
#include "platform/nav/NavBuildSettings.h"
#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavLocateCache.h"
#include "platform/nav/NavObstacleDesc.h"
#include "platform/nav/NavRasterCache.h"

namespace platform {

// A polygon of the mesh and a point on it.
struct NavLocation {
    std::uint32_t Polygon = 0;
    glm::vec3 Position{0.0f};
};

using NavObstacleId = std::uint32_t;  // 0 is never an obstacle

// One built navigation mesh: a Detour tile cache over the level's walkable geometry, so carving obstacles cut holes
// by rebuilding only the tiles they touch. Owned by NavSystem; tests build one straight from geometry.
class NavWorld : public INavQuery {
public:
    // Nothing (and error set) when the geometry has nothing walkable, the settings are out of range, the level is
    // too large for the mesh's tile references, or Detour runs out of memory. With a cache, ground voxelised
    // before is taken from it, and what a successful build voxelised is stored in it.
    static std::unique_ptr<NavWorld> Build(const NavGeometry& geometry, const NavBuildSettings& settings,
                                           std::string& error, NavRasterCache* cache = nullptr);

    ~NavWorld() override;
    NavWorld(const NavWorld&) = delete;
    NavWorld& operator=(const NavWorld&) = delete;

    const NavBuildSettings& Settings() const { return m_Settings; }
    int TileCount() const;
    int PolygonCount() const;

    // Carving obstacles. Changes take effect at the next Update. Add returns 0 when MaxObstacles are alive.
    NavObstacleId AddObstacle(const NavObstacleDesc& obstacle);
    bool RemoveObstacle(NavObstacleId id);
    int ObstacleCount() const;
    // Rebuilds every tile that an obstacle change touched. True when the mesh changed.
    bool Update();

    // Agent support: the mesh point nearest to position within halfExtents, and a walk from a location towards a
    // target that slides along the mesh edges instead of leaving the mesh.
    std::optional<NavLocation> Locate(const glm::vec3& position, const glm::vec3& halfExtents,
                                      NavAreaMask areaMask = NavAllAreas) const;
    NavLocation MoveAlongSurface(const NavLocation& from, const glm::vec3& target,
                                 NavAreaMask areaMask = NavAllAreas) const;
    // The reach used to put path ends and agents on the mesh.
    glm::vec3 SearchExtents() const;

    bool HasNavMesh() const override;
    bool SamplePosition(const glm::vec3& source, NavMeshHit& hit, float maxDistance,
                        NavAreaMask areaMask = NavAllAreas) const override;
    std::optional<glm::vec3> RandomPoint(Random& random) const override;
    const NavMeshTriangulation& CalculateTriangulation() const override;
    bool CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path,
                       NavAreaMask areaMask = NavAllAreas) const override;
    std::uint64_t MeshRevision() const override { return m_Revision; }

private:
    struct Impl;

    NavWorld(const NavBuildSettings& settings, std::unique_ptr<Impl> impl);
    void RefreshTriangulation() const;

    NavBuildSettings m_Settings;
    std::unique_ptr<Impl> m_Impl;
    std::uint64_t m_Revision = 1;
    mutable std::uint64_t m_TriangulationRevision = 0;
    mutable NavMeshTriangulation m_Triangulation;
    mutable std::vector<double> m_CumulativeArea;  // running total of triangle areas, for uniform draws
    mutable NavLocateCache m_Located;
};

}  // namespace platform
