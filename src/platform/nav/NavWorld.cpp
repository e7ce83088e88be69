/*
 * Builds a Detour mesh over a tile cache from ground geometry and answers queries on it. Build
 * checks the settings, sizes the tile grid and fills the cache from stored layers or by
 * voxelising. Obstacle changes are queued and mark the world dirty; Update builds them into the
 * mesh and raises m_Revision. Located points and the triangulation are kept per revision, so both
 * expire once Update has done work. Queries are const yet share one Detour query object, scratch
 * buffers and a static filter cache, which holds them to one thread at a time.
 */
#include "platform/nav/NavWorld.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <deque>
#include <map>
#include <set>

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include "platform/base/Random.h"
#include "platform/nav/NavPassThroughCompressor.h"
#include "platform/nav/NavTileRasterizer.h"

namespace platform {

namespace {

// A route with more polygons than this comes back cut short. CalculatePath then reports it as
// partial, because its last polygon is not the goal's.
constexpr int MaxPathPolygons = 2048;
constexpr int MaxPathCorners = 512;
// Size of the search's node pool. A search that uses it up returns the best route found so far,
// which also ends as partial.
constexpr int QueryNodes = 4096;
constexpr int MaxSurfaceVisits = 16;
constexpr int MaxUpdateRounds = 4096;
constexpr float MaxSampleDistance = 1.0e5f;

// Detour filters by 16 flag bits: areas 0..14 own one each (exact masks), areas 15..63 share the last.
unsigned short AreaFlag(int area) {
    // The clamp folds the high areas together: area 3 gives 8, while areas 15, 20 and 63 all give
    // 32768.
    return static_cast<unsigned short>(1u << std::clamp(area, 0, 15));
}

// Translates the 64-bit mask into Detour's 16 include flags. Bits 0 and 20 give 1 | 32768 = 32769.
// A mask of 0 gives no flags, and then no polygon passes.
dtQueryFilter BuildFilter(NavAreaMask mask) {
    unsigned short flags = 0;
    for (int area = 0; area < 64; ++area) {
        if ((mask >> area) & 1u) {
            flags = static_cast<unsigned short>(flags | AreaFlag(area));
        }
    }
    dtQueryFilter filter;
    filter.setIncludeFlags(flags);
    filter.setExcludeFlags(0);
    return filter;
}

// Queries run many times a frame with the same one or two masks; a filter is dear to build (64 area costs), a
// copy is cheap. Handed out by value, so no caller holds on to an entry the cache may drop.
dtQueryFilter MakeFilter(NavAreaMask mask) {
    struct Built {
        NavAreaMask Mask;
        dtQueryFilter Filter;
    };
    // One cache shared by all worlds, which works because a filter depends on the mask alone. A
    // hit does not move its entry, so at eight entries the one built first is dropped, however
    // often it is used.
    static std::deque<Built> built;
    for (const Built& entry : built) {
        if (entry.Mask == mask) {
            return entry.Filter;
        }
    }
    if (built.size() >= 8) {
        built.pop_front();
    }
    built.push_back(Built{mask, BuildFilter(mask)});
    return built.back().Filter;
}

// Detour converts coordinates to integer tile indices, which is undefined for NaN and infinity, so
// such input has to be stopped before it gets there.
bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Turns the rasteriser's area codes into area ids and flags as tiles are (re)built.
class AreaMeshProcess : public dtTileCacheMeshProcess {
public:
    // Codes are area ids plus one, because 0 means not walkable in the voxel data: code 4 becomes
    // area 3 with flag 8. A 0 stays 0 instead of wrapping to 255. Detour calls this for each tile
    // build, including rebuilds around obstacles, with fresh codes each time, so the one is taken
    // off just once.
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override {
        for (int i = 0; i < params->polyCount; ++i) {
            const int area = polyAreas[i] > 0 ? polyAreas[i] - 1 : 0;
            polyAreas[i] = static_cast<unsigned char>(area);
            polyFlags[i] = AreaFlag(area);
        }
    }
};

// Detour objects come from its own allocator and must be returned through the matching free
// functions.
struct NavMeshDeleter {
    void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
};
struct TileCacheDeleter {
    void operator()(dtTileCache* p) const { dtFreeTileCache(p); }
};
struct QueryDeleter {
    void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
};

// Smallest number of bits whose power of two reaches the value: 5 gives 3, 8 gives 3, and both 0
// and 1 give 0. The value must not exceed 2^31, or the shift would run past the width of the type.
int CeilLog2(unsigned value) {
    int bits = 0;
    while ((1u << bits) < value) {
        ++bits;
    }
    return bits;
}

// Returns the error text, or an empty string when the settings can be used.
std::string CheckSettings(const NavBuildSettings& s) {
    // Must match the border NavTileRasterizer computes. The floor on the cell size avoids a
    // division by zero, since this line runs before the size is checked.
    const int border = static_cast<int>(std::ceil(s.AgentRadius / std::max(s.CellSize, 1e-6f))) + 3;
    // Written as negated comparisons so that NaN, for which every comparison is false, is rejected
    // too.
    if (!(s.CellSize > 0.0f) || !(s.CellHeight > 0.0f) || !(s.AgentHeight > 0.0f) || !(s.AgentRadius >= 0.0f) ||
        !(s.AgentMaxClimb >= 0.0f) || !(s.AgentMaxSlope >= 0.0f && s.AgentMaxSlope <= 90.0f) ||
        !(s.SearchExtent > 0.0f) || !(s.MaxEdgeError >= 0.0f)) {
        return "navigation settings out of range";
    }
    // Layer headers store cell counts in single bytes, hence 255. With radius 0.5 and cell size
    // 0.2 the border is 6, so the largest tile size is 243.
    if (s.TileSize < 16 || s.TileSize + 2 * border > 255) {
        return "navigation tile size out of range";
    }
    if (s.MaxObstacles < 1 || s.MaxObstacles > 4096 || s.MaxLayersPerTile < 1 || s.MaxLayersPerTile > 32) {
        return "navigation obstacle or layer limit out of range";
    }
    return {};
}

}  // namespace

// Member order matters, because destruction runs in reverse: Query goes before the Mesh it reads,
// and Cache before the Alloc, Compressor and Process it points to.
struct NavWorld::Impl {
    NavPassThroughCompressor Compressor;
    dtTileCacheAlloc Alloc;
    AreaMeshProcess Process;
    std::unique_ptr<dtNavMesh, NavMeshDeleter> Mesh;
    std::unique_ptr<dtTileCache, TileCacheDeleter> Cache;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> Query;
    // Grid positions that produced at least one layer; several layers at one position count once.
    int TileCount = 0;
    std::set<NavObstacleId> Obstacles;  // added and not yet removed
    // Cleared by Update alone. Flush leaves it set, so changes flushed early because the queue was
    // full still make Update raise the revision.
    bool Dirty = false;
    // Scratch space of path queries, kept so a query allocates nothing.
    std::vector<dtPolyRef> PathPolygons;
    // Three floats per corner.
    std::vector<float> PathCorners;

    // Runs the tile cache until every queued obstacle change is built into the mesh.
    void Flush() {
        // One update call rebuilds at most one tile, so a change that touches several tiles needs
        // several rounds. The round limit keeps a cache that never settles from hanging the frame.
        bool upToDate = false;
        for (int round = 0; round < MaxUpdateRounds && !upToDate; ++round) {
            if (dtStatusFailed(Cache->update(0.0f, Mesh.get(), &upToDate))) {
                break;
            }
        }
    }
};

NavWorld::NavWorld(const NavBuildSettings& settings, std::unique_ptr<Impl> impl)
    : m_Settings(settings), m_Impl(std::move(impl)) {}

// Defined here because Impl must be a complete type where the unique_ptr deletes it.
NavWorld::~NavWorld() = default;

// On failure returns nullptr with the reason in error; on success error is empty. Everything
// allocated on the way is owned by impl, so an early return frees it. The cache may be null.
std::unique_ptr<NavWorld> NavWorld::Build(const NavGeometry& geometry, const NavBuildSettings& settings,
                                          std::string& error, NavRasterCache* cache) {
    error = CheckSettings(settings);
    if (!error.empty()) {
        return nullptr;
    }
    if (!geometry.HasWalkable()) {
        error = "no walkable ground";
        return nullptr;
    }
    const float cs = settings.CellSize;
    // The origin's height is one full cell below the grid line under the lowest point: with cell
    // height 0.2 and a lowest point at 0.5, that is 0.4 - 0.2 = 0.2.
    const float ch = settings.CellHeight;
    // Heights on the cell grid keep flat ground exact (see the layer shift in NavTileRasterizer).
    const glm::vec3 origin(geometry.BoundsMin.x, std::floor(geometry.BoundsMin.y / ch) * ch - ch, geometry.BoundsMin.z);
    const float top = geometry.BoundsMax.y + settings.AgentHeight + ch;
    const float tileWorld = static_cast<float>(settings.TileSize) * cs;
    // Ground 25 m wide with 9.6 m tiles needs ceil(2.6) = 3 tiles. The lower bound of 1 covers
    // ground with no extent along an axis.
    const int tilesX = std::max(1, static_cast<int>(std::ceil((geometry.BoundsMax.x - origin.x) / tileWorld)));
    const int tilesZ = std::max(1, static_cast<int>(std::ceil((geometry.BoundsMax.z - origin.z) / tileWorld)));
    const int maxTiles = tilesX * tilesZ * settings.MaxLayersPerTile;
    // A 32-bit polygon reference packs a salt, a tile index and a polygon index. Tile and polygon
    // share 22 bits, which leaves the 10 salt bits Detour insists on. 3x2 tiles with 4 layers make
    // 24, so 5 tile bits and 17 polygon bits, or 131072 polygons per tile. The limit of 14 tile
    // bits still leaves 8 bits, or 256 polygons.
    const int tileBits = CeilLog2(static_cast<unsigned>(maxTiles));
    if (tileBits > 14) {
        error = "walkable ground too large for the navigation mesh (" + std::to_string(tilesX) + "x" +
                std::to_string(tilesZ) + " tiles)";
        return nullptr;
    }
    const int polyBits = 22 - tileBits;

    auto impl = std::make_unique<Impl>();
    impl->Mesh.reset(dtAllocNavMesh());
    impl->Cache.reset(dtAllocTileCache());
    impl->Query.reset(dtAllocNavMeshQuery());
    if (!impl->Mesh || !impl->Cache || !impl->Query) {
        error = "out of memory for the navigation mesh";
        return nullptr;
    }

    dtNavMeshParams meshParams{};
    meshParams.orig[0] = origin.x;
    meshParams.orig[1] = origin.y;
    meshParams.orig[2] = origin.z;
    meshParams.tileWidth = tileWorld;
    meshParams.tileHeight = tileWorld;
    meshParams.maxTiles = 1 << tileBits;
    meshParams.maxPolys = 1 << polyBits;
    if (dtStatusFailed(impl->Mesh->init(&meshParams))) {
        error = "navigation mesh could not be initialised";
        return nullptr;
    }

    dtTileCacheParams cacheParams{};
    cacheParams.orig[0] = origin.x;
    cacheParams.orig[1] = origin.y;
    cacheParams.orig[2] = origin.z;
    cacheParams.cs = cs;
    cacheParams.ch = ch;
    cacheParams.width = settings.TileSize;
    cacheParams.height = settings.TileSize;
    // These are in world units, while the rasteriser converts the same settings to cells. Both
    // must come from the same settings, or rebuilt tiles would not fit the voxelised layers.
    cacheParams.walkableHeight = settings.AgentHeight;
    cacheParams.walkableRadius = settings.AgentRadius;
    cacheParams.walkableClimb = settings.AgentMaxClimb;
    cacheParams.maxSimplificationError = settings.MaxEdgeError;
    cacheParams.maxTiles = maxTiles;
    cacheParams.maxObstacles = settings.MaxObstacles;
    if (dtStatusFailed(impl->Cache->init(&cacheParams, &impl->Alloc, &impl->Compressor, &impl->Process))) {
        error = "navigation tile cache could not be initialised";
        return nullptr;
    }

    const std::vector<NavRasterCache::Tile>* cached = cache != nullptr ? cache->Find(geometry, settings) : nullptr;
    std::vector<NavRasterCache::Tile> voxelised;
    if (cached != nullptr) {
        // The same calls in the same order as the voxelising pass below makes them.
        for (const NavRasterCache::Tile& tile : *cached) {
            for (const std::vector<unsigned char>& bytes : tile.Layers) {
                // The tile cache releases its buffers with dtFree, so the stored bytes are copied
                // into memory from dtAlloc rather than handed over.
                auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(bytes.size()), DT_ALLOC_PERM));
                if (data == nullptr) {
                    error = "out of memory for the navigation mesh";
                    return nullptr;
                }
                std::memcpy(data, bytes.data(), bytes.size());
                // The tile cache takes the buffer over only on success; after a failure it is
                // still ours to free.
                if (dtStatusFailed(impl->Cache->addTile(data, static_cast<int>(bytes.size()),
                                                        DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
                    dtFree(data);
                }
            }
            // Builds all layers at this grid position at once, so they must have been added first.
            if (dtStatusFailed(impl->Cache->buildNavMeshTilesAt(tile.X, tile.Z, impl->Mesh.get()))) {
                error = "navigation tile could not be built";
                return nullptr;
            }
            ++impl->TileCount;
        }
    } else {
        const NavTileRasterizer rasterizer(geometry, settings, origin, top);
        std::vector<NavTileLayer> layers;
        for (int tz = 0; tz < tilesZ; ++tz) {
            for (int tx = 0; tx < tilesX; ++tx) {
                layers.clear();
                const bool built = rasterizer.BuildTile(tx, tz, impl->Compressor, layers);
                // The bytes are copied before addTile takes the buffers over. Tiles without layers
                // are not recorded, so replaying the list visits just the tiles built here.
                if (built && !layers.empty() && cache != nullptr) {
                    NavRasterCache::Tile& tile = voxelised.emplace_back();
                    tile.X = tx;
                    tile.Z = tz;
                    for (const NavTileLayer& layer : layers) {
                        tile.Layers.emplace_back(layer.Data, layer.Data + layer.Size);
                    }
                }
                for (NavTileLayer& layer : layers) {
                    // A failed BuildTile may have appended some layers already. Testing built
                    // first sends all of those to dtFree and none to the cache.
                    if (!built || dtStatusFailed(impl->Cache->addTile(layer.Data, layer.Size,
                                                                      DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
                        dtFree(layer.Data);
                    }
                }
                if (!built) {
                    error = "out of memory while voxelising the navigation ground";
                    return nullptr;
                }
                if (!layers.empty()) {
                    if (dtStatusFailed(impl->Cache->buildNavMeshTilesAt(tx, tz, impl->Mesh.get()))) {
                        error = "navigation tile could not be built";
                        return nullptr;
                    }
                    ++impl->TileCount;
                }
            }
        }
    }
    if (dtStatusFailed(impl->Query->init(impl->Mesh.get(), QueryNodes))) {
        error = "navigation query could not be initialised";
        return nullptr;
    }
    std::unique_ptr<NavWorld> world(new NavWorld(settings, std::move(impl)));
    // Erosion can remove everything: a plank 0.8 m wide leaves nothing for an agent of radius 0.5.
    // That counts as a failed build, not as an empty world.
    if (world->PolygonCount() == 0) {
        error = "walkable ground too small or too narrow for agents";
        return nullptr;
    }
    // Reached only after the whole build succeeded, so a partial set of tiles is not stored. A
    // build that came from the cache is not stored again.
    if (cached == nullptr && cache != nullptr) {
        cache->Store(geometry, settings, std::move(voxelised));
    }
    return world;
}

int NavWorld::TileCount() const {
    return m_Impl->TileCount;
}

// Counted afresh on each call, since carving changes the number. Slots without a header hold no
// tile.
int NavWorld::PolygonCount() const {
    const dtNavMesh& mesh = *m_Impl->Mesh;
    int count = 0;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        if (tile != nullptr && tile->header != nullptr) {
            count += tile->header->polyCount;
        }
    }
    return count;
}

// Queues the hole and returns its id, or 0 when it is refused. The change counts for queries once
// Update has run.
NavObstacleId NavWorld::AddObstacle(const NavObstacleDesc& obstacle) {
    // Carve for agent centres: grow sideways by the agent radius, and reach down a step so an obstacle resting on
    // the ground (or a little above it) still cuts the surface below.
    const float below = m_Settings.AgentMaxClimb + m_Settings.CellHeight;
    dtObstacleRef ref = 0;
    // A lambda because the request may have to be made twice. Both shapes use absolute sizes, so
    // negative ones act like positive ones.
    auto add = [&] {
        if (obstacle.Shape == NavObstacleDesc::Kind::Box) {
            // The extra reach goes downwards only. With half height 1 and below 0.6, the half
            // height becomes 1.3 and the centre drops by 0.3: the top stays 1 above the centre and
            // the bottom lies 1.6 under it.
            const glm::vec3 half(std::abs(obstacle.HalfExtents.x) + m_Settings.AgentRadius,
                                 std::abs(obstacle.HalfExtents.y) + below * 0.5f,
                                 std::abs(obstacle.HalfExtents.z) + m_Settings.AgentRadius);
            const glm::vec3 centre = obstacle.Center - glm::vec3(0.0f, below * 0.5f, 0.0f);
            return m_Impl->Cache->addBoxObstacle(&centre.x, &half.x, obstacle.Yaw, &ref);
        }
        // Detour wants a cylinder's base and full height, not its middle. For height 2 and below
        // 0.6 the base is 1.6 under the centre and the height 2.6, which keeps the top where it
        // was.
        const glm::vec3 base = obstacle.Center - glm::vec3(0.0f, std::abs(obstacle.Height) * 0.5f + below, 0.0f);
        return m_Impl->Cache->addObstacle(&base.x, std::abs(obstacle.Radius) + m_Settings.AgentRadius,
                                          std::abs(obstacle.Height) + below, &ref);
    };
    if (!Finite(obstacle.Center) || !Finite(obstacle.HalfExtents) || !std::isfinite(obstacle.Yaw) ||
        !std::isfinite(obstacle.Radius) || !std::isfinite(obstacle.Height)) {
        return 0;
    }
    dtStatus status = add();
    if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
        // The request queue is full: build what is queued and try again.
        m_Impl->Flush();
        status = add();
    }
    // A flush frees the request queue but not obstacle slots, so with MaxObstacles in use the
    // second attempt fails as well.
    if (dtStatusFailed(status)) {
        return 0;
    }
    m_Impl->Obstacles.insert(ref);
    m_Impl->Dirty = true;
    return ref;
}

bool NavWorld::RemoveObstacle(NavObstacleId id) {
    // Detour queues a removal without checking the reference, so this set is what detects unknown
    // ids and second removals.
    if (m_Impl->Obstacles.count(id) == 0) {
        return false;
    }
    dtStatus status = m_Impl->Cache->removeObstacle(id);
    if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
        m_Impl->Flush();
        status = m_Impl->Cache->removeObstacle(id);
    }
    // The id stays in the set after a failure, so the caller can try again.
    if (dtStatusFailed(status)) {
        return false;
    }
    m_Impl->Obstacles.erase(id);
    m_Impl->Dirty = true;
    return true;
}

int NavWorld::ObstacleCount() const {
    return static_cast<int>(m_Impl->Obstacles.size());
}

// True when queued changes were built in. Any number of adds and removes since the last call share
// one flush and one new revision, and a call with nothing queued costs nothing.
bool NavWorld::Update() {
    if (!m_Impl->Dirty) {
        return false;
    }
    m_Impl->Flush();
    m_Impl->Dirty = false;
    ++m_Revision;
    return true;
}

// Finds the nearest point on the mesh inside a box around the position. Answers are remembered per
// revision together with all the arguments, so any change of input searches again.
std::optional<NavLocation> NavWorld::Locate(const glm::vec3& position, const glm::vec3& halfExtents,
                                            NavAreaMask areaMask) const {
    if (!Finite(position) || !Finite(halfExtents)) {
        return std::nullopt;
    }
    if (const std::optional<NavLocateCache::Answer> known =
            m_Located.Find(m_Revision, position, halfExtents, areaMask)) {
        if (!known->Found) {
            return std::nullopt;
        }
        return NavLocation{known->Polygon, known->Position};
    }
    const dtQueryFilter filter = MakeFilter(areaMask);
    dtPolyRef ref = 0;
    NavLocation location;
    NavLocateCache::Answer answer;
    // The search also succeeds when the box holds no polygon and then leaves ref at 0, so both
    // cases are tested. The miss is stored too, which spares repeated searches away from the mesh.
    if (dtStatusFailed(
            m_Impl->Query->findNearestPoly(&position.x, &halfExtents.x, &filter, &ref, &location.Position.x)) ||
        ref == 0) {
        m_Located.Store(m_Revision, position, halfExtents, areaMask, answer);
        return std::nullopt;
    }
    location.Polygon = ref;
    answer.Found = true;
    answer.Polygon = location.Polygon;
    answer.Position = location.Position;
    m_Located.Store(m_Revision, position, halfExtents, areaMask, answer);
    return location;
}

// Slides from a known location towards the target without leaving the mesh. When the move cannot
// be made it returns the start unchanged, so a caller can use the result without a check.
NavLocation NavWorld::MoveAlongSurface(const NavLocation& from, const glm::vec3& target, NavAreaMask areaMask) const {
    if (from.Polygon == 0 || !Finite(target)) {
        return from;
    }
    const dtQueryFilter filter = MakeFilter(areaMask);
    dtPolyRef visited[MaxSurfaceVisits];
    int visitedCount = 0;
    NavLocation result;
    if (dtStatusFailed(m_Impl->Query->moveAlongSurface(from.Polygon, &from.Position.x, &target.x, &filter,
                                                       &result.Position.x, visited, &visitedCount, MaxSurfaceVisits)) ||
        visitedCount == 0) {
        return from;
    }
    // Polygons are listed in walking order, so the last one holds the end point.
    result.Polygon = visited[visitedCount - 1];
    // The move does not settle the point on the surface, so its height is read from the polygon;
    // if that fails, the moved height is kept.
    float height = result.Position.y;
    if (dtStatusSucceed(m_Impl->Query->getPolyHeight(result.Polygon, &result.Position.x, &height))) {
        result.Position.y = height;
    }
    return result;
}

// Half extents: this far to each side, and one agent height both up and down.
glm::vec3 NavWorld::SearchExtents() const {
    return {m_Settings.SearchExtent, m_Settings.AgentHeight, m_Settings.SearchExtent};
}

bool NavWorld::HasNavMesh() const {
    return true;
}

bool NavWorld::SamplePosition(const glm::vec3& source, NavMeshHit& hit, float maxDistance, NavAreaMask areaMask) const {
    // Cleared first, so a failed query does not leave an earlier hit in place.
    hit = NavMeshHit{};
    if (!(maxDistance > 0.0f) || !std::isfinite(maxDistance) || !Finite(source)) {
        return false;
    }
    const float reach = std::min(maxDistance, MaxSampleDistance);
    const std::optional<NavLocation> location = Locate(source, glm::vec3(reach), areaMask);
    if (!location) {
        return false;
    }
    const float distance = glm::distance(source, location->Position);
    // Locate searches a box, whose corners lie beyond the distance asked for. With a limit of 2, a
    // point 1.5 away in both x and z is inside the box but 2.12 away, and is refused.
    if (distance > maxDistance) {
        return false;
    }
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    // This lookup does not validate the reference, so the polygon must still exist in the mesh.
    m_Impl->Mesh->getTileAndPolyByRefUnsafe(location->Polygon, &tile, &poly);
    hit.Position = location->Position;
    hit.Distance = distance;
    hit.Area = poly->getArea();
    hit.Hit = true;
    return true;
}

// Picks a triangle in proportion to its area, then a point inside it. Takes three draws from the
// generator on success and none when there is no surface.
std::optional<glm::vec3> NavWorld::RandomPoint(Random& random) const {
    RefreshTriangulation();
    if (m_CumulativeArea.empty() || !(m_CumulativeArea.back() > 0.0)) {
        return std::nullopt;
    }
    const double pick = random.NextDouble() * m_CumulativeArea.back();
    // Finds the first running total above the pick. Areas 1 and 3 give totals 1 and 4, so a pick
    // of 2.5 lands on the second triangle, as three quarters of picks do. The bound below covers a
    // pick that rounds up to the total itself.
    const auto it = std::upper_bound(m_CumulativeArea.begin(), m_CumulativeArea.end(), pick);
    const std::size_t triangle =
        std::min(static_cast<std::size_t>(it - m_CumulativeArea.begin()), m_CumulativeArea.size() - 1);
    const glm::vec3& a = m_Triangulation.Vertices[static_cast<std::size_t>(m_Triangulation.Indices[triangle * 3])];
    const glm::vec3& b = m_Triangulation.Vertices[static_cast<std::size_t>(m_Triangulation.Indices[triangle * 3 + 1])];
    const glm::vec3& c = m_Triangulation.Vertices[static_cast<std::size_t>(m_Triangulation.Indices[triangle * 3 + 2])];
    // Uniform over the triangle: the square root spreads the first draw evenly over the area.
    const float s = static_cast<float>(std::sqrt(random.NextDouble()));
    const float t = static_cast<float>(random.NextDouble());
    // The three weights add up to 1, which keeps the point inside the triangle.
    return a * (1.0f - s) + b * (s * (1.0f - t)) + c * (s * t);
}

// The reference stays valid, but its contents are replaced by the first call after the revision
// has changed.
const NavMeshTriangulation& NavWorld::CalculateTriangulation() const {
    RefreshTriangulation();
    return m_Triangulation;
}

void NavWorld::RefreshTriangulation() const {
    if (m_TriangulationRevision == m_Revision) {
        return;
    }
    m_TriangulationRevision = m_Revision;
    m_Triangulation = NavMeshTriangulation{};
    m_CumulativeArea.clear();
    // Exact positions weld the vertices that neighbouring polygons and tiles share; the map only looks up, the
    // order of the output follows tiles and polygons.
    std::map<std::array<float, 3>, int> welded;
    auto vertexIndex = [&](const float* v) {
        const std::array<float, 3> key{v[0], v[1], v[2]};
        // Offers the index the next vertex would get; if the position is already known, the map
        // keeps its entry and the older index is returned.
        const auto [it, inserted] = welded.emplace(key, static_cast<int>(m_Triangulation.Vertices.size()));
        if (inserted) {
            m_Triangulation.Vertices.emplace_back(v[0], v[1], v[2]);
        }
        return it->second;
    };
    const dtNavMesh& mesh = *m_Impl->Mesh;
    double total = 0.0;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        if (tile == nullptr || tile->header == nullptr) {
            continue;
        }
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            // Links between places have no surface to triangulate.
            if (poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION) {
                continue;
            }
            const dtPolyDetail& detail = tile->detailMeshes[p];
            for (int j = 0; j < detail.triCount; ++j) {
                // Four bytes per detail triangle: three corner indices and one byte of edge flags.
                const unsigned char* tri = &tile->detailTris[(detail.triBase + static_cast<unsigned>(j)) * 4];
                int corner[3];
                for (int k = 0; k < 3; ++k) {
                    // Indices below vertCount name the polygon's own corners, the rest its extra
                    // detail vertices. In a polygon with 4 corners, index 2 is a corner and index
                    // 5 is the detail vertex at vertBase + 1.
                    const float* v = tri[k] < poly.vertCount
                                         ? &tile->verts[poly.verts[tri[k]] * 3]
                                         : &tile->detailVerts[(detail.vertBase + tri[k] - poly.vertCount) * 3];
                    corner[k] = vertexIndex(v);
                }
                m_Triangulation.Indices.insert(m_Triangulation.Indices.end(), {corner[0], corner[1], corner[2]});
                m_Triangulation.Areas.push_back(poly.getArea());
                // Taken only after all three corners are added, because growing Vertices would
                // leave earlier references dangling.
                const glm::vec3& a = m_Triangulation.Vertices[static_cast<std::size_t>(corner[0])];
                const glm::vec3& b = m_Triangulation.Vertices[static_cast<std::size_t>(corner[1])];
                const glm::vec3& c = m_Triangulation.Vertices[static_cast<std::size_t>(corner[2])];
                // Half the cross product's length is the area. The total is a double so small
                // triangles still count on large meshes, and it gets one entry per triangle, the
                // match RandomPoint relies on.
                total += 0.5 * static_cast<double>(glm::length(glm::cross(b - a, c - a)));
                m_CumulativeArea.push_back(total);
            }
        }
    }
}

// Returns true for partial routes as well, so callers must read Status. On false the path has no
// corners and stays Invalid.
bool NavWorld::CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path,
                             NavAreaMask areaMask) const {
    path = NavMeshPath{};
    const std::optional<NavLocation> start = Locate(from, SearchExtents(), areaMask);
    const std::optional<NavLocation> end = Locate(to, SearchExtents(), areaMask);
    if (!start || !end) {
        return false;
    }
    const dtQueryFilter filter = MakeFilter(areaMask);
    std::vector<dtPolyRef>& polys = m_Impl->PathPolygons;
    // Once grown, the buffer keeps its size, so later queries do not allocate here.
    polys.resize(MaxPathPolygons);
    int polyCount = 0;
    const dtStatus status = m_Impl->Query->findPath(start->Polygon, end->Polygon, &start->Position.x, &end->Position.x,
                                                    &filter, polys.data(), &polyCount, MaxPathPolygons);
    if (dtStatusFailed(status) || polyCount == 0) {
        return false;
    }
    // Reaching the goal's polygon is the test for a complete route, whatever cut the search short.
    const bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || polys[polyCount - 1] != end->Polygon;
    glm::vec3 goal = end->Position;
    // The straight path must end inside the polygons found, so the goal moves to the point of the
    // last one that lies closest to it.
    if (partial) {
        m_Impl->Query->closestPointOnPoly(polys[static_cast<std::size_t>(polyCount - 1)], &end->Position.x, &goal.x,
                                          nullptr);
    }
    std::vector<float>& corners = m_Impl->PathCorners;
    corners.resize(MaxPathCorners * 3);
    int cornerCount = 0;
    // Pulls the chain of polygons tight into corner points, from the start to the goal.
    if (dtStatusFailed(m_Impl->Query->findStraightPath(&start->Position.x, &goal.x, polys.data(), polyCount,
                                                       corners.data(), nullptr, nullptr, &cornerCount,
                                                       MaxPathCorners)) ||
        cornerCount == 0) {
        return false;
    }
    for (int i = 0; i < cornerCount; ++i) {
        path.Corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
    }
    path.Status = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
    return true;
}

}  // namespace platform
