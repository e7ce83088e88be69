/*
 * Turns the triangles around one tile into compressed tile cache layers with Recast's voxel
 * pipeline: solid heightfield, walkability filters, compact heightfield, erosion, then a split
 * into layers. The constructor does the work shared by all tiles, converting agent sizes to cells
 * and taking bounds per triangle; BuildTile only reads that state, so tiles can be built in any
 * order. The geometry is held by reference and must outlive the rasteriser. Appended layers belong
 * to the caller, including those already appended when BuildTile returns false.
 */
#include "platform/nav/NavTileRasterizer.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <DetourAlloc.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

namespace platform {

namespace {

// Recast objects must go back through their own free functions. These deleters let BuildTile
// return early at any step without leaking.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct LayerSetDeleter {
    void operator()(rcHeightfieldLayerSet* p) const { rcFreeHeightfieldLayerSet(p); }
};

}  // namespace

// Height and radius round up and climb rounds down, so the voxel agent is no smaller and steps no
// higher than the real one. With 0.2 cells, radius 0.5 gives 3 cells and a border of 6, while
// climb 0.5 gives 2 cells.
NavTileRasterizer::NavTileRasterizer(const NavGeometry& geometry, const NavBuildSettings& settings,
                                     const glm::vec3& origin, float top)
    : m_Geometry(geometry),
      m_Settings(settings),
      m_Origin(origin),
      m_Top(top),
      m_WalkableHeight(static_cast<int>(std::ceil(settings.AgentHeight / settings.CellHeight))),
      m_WalkableClimb(static_cast<int>(std::floor(settings.AgentMaxClimb / settings.CellHeight))),
      m_WalkableRadius(static_cast<int>(std::ceil(settings.AgentRadius / settings.CellSize))),
      m_Border(m_WalkableRadius + 3) {
    const int count = geometry.TriangleCount();
    m_TriMin.resize(static_cast<std::size_t>(count));
    m_TriMax.resize(static_cast<std::size_t>(count));
    for (int t = 0; t < count; ++t) {
        const glm::vec3& a = geometry.Vertices[static_cast<std::size_t>(geometry.Triangles[t * 3])];
        const glm::vec3& b = geometry.Vertices[static_cast<std::size_t>(geometry.Triangles[t * 3 + 1])];
        const glm::vec3& c = geometry.Vertices[static_cast<std::size_t>(geometry.Triangles[t * 3 + 2])];
        m_TriMin[static_cast<std::size_t>(t)] = glm::min(a, glm::min(b, c));
        m_TriMax[static_cast<std::size_t>(t)] = glm::max(a, glm::max(b, c));
    }
}

// A tile whose walkable cells are all filtered or eroded away adds no layer and still returns
// true.
bool NavTileRasterizer::BuildTile(int tx, int tz, dtTileCacheCompressor& compressor,
                                  std::vector<NavTileLayer>& layers) const {
    rcContext context(false);
    const float cs = m_Settings.CellSize;
    const float ch = m_Settings.CellHeight;
    const float tileWorld = static_cast<float>(m_Settings.TileSize) * cs;
    const float borderWorld = static_cast<float>(m_Border) * cs;
    // The border brings in ground beyond the tile edge, which erosion and the ledge filter need so
    // that neighbouring tiles agree at their seam. Tile size 48 with border 6 gives 60 cells a
    // side.
    const int cells = m_Settings.TileSize + 2 * m_Border;

    float bmin[3] = {m_Origin.x + static_cast<float>(tx) * tileWorld - borderWorld, m_Origin.y,
                     m_Origin.z + static_cast<float>(tz) * tileWorld - borderWorld};
    float bmax[3] = {bmin[0] + static_cast<float>(cells) * cs, m_Top, bmin[2] + static_cast<float>(cells) * cs};

    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, cells, cells, bmin, bmax, cs, ch)) {
        return false;
    }
    const int count = m_Geometry.TriangleCount();
    for (int t = 0; t < count; ++t) {
        const glm::vec3& lo = m_TriMin[static_cast<std::size_t>(t)];
        const glm::vec3& hi = m_TriMax[static_cast<std::size_t>(t)];
        // Height is not compared, as the field spans the full height range. Bounds that only touch
        // count as overlapping.
        if (hi.x < bmin[0] || lo.x > bmax[0] || hi.z < bmin[2] || lo.z > bmax[2]) {
            continue;
        }
        const glm::vec3& a = m_Geometry.Vertices[static_cast<std::size_t>(m_Geometry.Triangles[t * 3])];
        const glm::vec3& b = m_Geometry.Vertices[static_cast<std::size_t>(m_Geometry.Triangles[t * 3 + 1])];
        const glm::vec3& c = m_Geometry.Vertices[static_cast<std::size_t>(m_Geometry.Triangles[t * 3 + 2])];
        // Code 0 is Recast's null area: such triangles fill voxels and block, but give no walkable
        // surface. Spans whose tops lie within the climb height merge and keep the larger code.
        if (!rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, m_Geometry.AreaCodes[static_cast<std::size_t>(t)], *solid,
                                 m_WalkableClimb)) {
            return false;
        }
    }
    // This filter makes low obstacles walkable again, so it has to run before the two that take
    // walkability away.
    rcFilterLowHangingWalkableObstacles(&context, m_WalkableClimb, *solid);
    rcFilterLedgeSpans(&context, m_WalkableHeight, m_WalkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, m_WalkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactDeleter> compact(rcAllocCompactHeightfield());
    if (!compact || !rcBuildCompactHeightfield(&context, m_WalkableHeight, m_WalkableClimb, *solid, *compact)) {
        return false;
    }
    // The compact field holds all that later steps need; freeing the solid one here lowers peak
    // memory.
    solid.reset();
    // Pulls the surface back from walls and edges by the agent radius, so queries can treat an
    // agent as a point.
    if (!rcErodeWalkableArea(&context, m_WalkableRadius, *compact)) {
        return false;
    }
    std::unique_ptr<rcHeightfieldLayerSet, LayerSetDeleter> layerSet(rcAllocHeightfieldLayerSet());
    if (!layerSet || !rcBuildHeightfieldLayers(&context, *compact, m_Border, m_WalkableHeight, *layerSet)) {
        return false;
    }

    // The same limit sizes the tile budget in NavWorld::Build, so a tile cannot add more layers
    // than were counted for it.
    const int layerCount = std::min(layerSet->nlayers, m_Settings.MaxLayersPerTile);
    for (int i = 0; i < layerCount; ++i) {
        const rcHeightfieldLayer& layer = layerSet->layers[i];
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        // Detour's tile grid is two-dimensional; its y is the world's z.
        header.ty = tz;
        header.tlayer = i;
        std::copy(layer.bmin, layer.bmin + 3, header.bmin);
        std::copy(layer.bmax, layer.bmax + 3, header.bmax);
        // A span's top is rounded up to the next cell; one cell down puts the surface on the geometry it came
        // from (exactly, for heights on the cell grid) instead of floating above it.
        header.bmin[1] -= ch;
        header.bmax[1] -= ch;
        // These header fields are single bytes. The settings check in NavWorld keeps a tile with
        // its borders at 255 cells or less, so the casts lose nothing.
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        NavTileLayer out;
        if (dtStatusFailed(dtBuildTileCacheLayer(&compressor, &header, layer.heights, layer.areas, layer.cons,
                                                 &out.Data, &out.Size))) {
            return false;
        }
        layers.push_back(out);
    }
    return true;
}

}  // namespace platform
