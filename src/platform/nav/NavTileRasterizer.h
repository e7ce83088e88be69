#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/nav/NavBuildSettings.h"
#include "platform/nav/NavGeometry.h"

struct dtTileCacheCompressor;

namespace platform {

// One walkable layer of a tile, in the tile cache's own format; the buffer comes from dtAlloc and is handed to
// the tile cache, which frees it.
struct NavTileLayer {
    unsigned char* Data = nullptr;
    int Size = 0;
};

// Voxelises the geometry one tile at a time into the walkable layers the tile cache rebuilds tiles from.
class NavTileRasterizer {
public:
    // origin: the corner of tile (0, 0) at the lowest height; top: the highest height to keep.
    NavTileRasterizer(const NavGeometry& geometry, const NavBuildSettings& settings, const glm::vec3& origin,
                      float top);

    // Appends the layers of tile (tx, tz). False when Recast runs out of memory.
    bool BuildTile(int tx, int tz, dtTileCacheCompressor& compressor, std::vector<NavTileLayer>& layers) const;

private:
    const NavGeometry& m_Geometry;
    NavBuildSettings m_Settings;
    glm::vec3 m_Origin;
    float m_Top;
    int m_WalkableHeight;
    int m_WalkableClimb;
    int m_WalkableRadius;
    int m_Border;
    std::vector<glm::vec3> m_TriMin;  // xz bounds per triangle, to skip far ones quickly
    std::vector<glm::vec3> m_TriMax;
};

}  // namespace platform
