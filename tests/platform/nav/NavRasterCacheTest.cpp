/*
 * Checks that a NavWorld built through a NavRasterCache has the same mesh as one built without it.
 * A build stores an entry on a miss and reuses it when both geometry and settings match; Find
 * looks an entry up without adding one. Worlds built with a null cache serve as the reference.
 */
#include <gtest/gtest.h>

#include <string>

#include "NavTestScenes.h"
#include "platform/nav/NavRasterCache.h"
#include "platform/nav/NavWorld.h"

using namespace platform;

namespace {

// Uses EXPECT because ASSERT macros work only in functions returning void. The result can
// therefore be null, and callers that use it check it first.
std::unique_ptr<NavWorld> Build(const NavGeometry& geometry, NavRasterCache* cache) {
    std::string error;
    auto world = NavWorld::Build(geometry, NavBuildSettings{}, error, cache);
    EXPECT_NE(world, nullptr) << error;
    return world;
}

// Compares without tolerance, so even the order of vertices and indices has to agree.
void ExpectSameMesh(const NavWorld& a, const NavWorld& b) {
    const NavMeshTriangulation& ta = a.CalculateTriangulation();
    const NavMeshTriangulation& tb = b.CalculateTriangulation();
    EXPECT_EQ(ta.Vertices, tb.Vertices);
    EXPECT_EQ(ta.Indices, tb.Indices);
    EXPECT_EQ(ta.Areas, tb.Areas);
    EXPECT_EQ(a.TileCount(), b.TileCount());
}

NavGeometry GroundWithWall(const glm::vec3& wallAt) {
    Scene scene("Level");
    navtest::AddGround(scene, 40.0f);
    navtest::AddWall(scene, wallAt, {2.0f, 2.0f, 10.0f});
    return navtest::GeometryOf(scene);
}

}  // namespace

TEST(NavRasterCache, ARebuildFromTheSameGroundGivesTheMeshOfAFreshBuild) {
    const NavGeometry ground = GroundWithWall({0.0f, 1.0f, 0.0f});
    NavRasterCache cache;
    const auto first = Build(ground, &cache);
    ASSERT_EQ(cache.EntryCount(), 1u);
    ASSERT_NE(cache.Find(ground, NavBuildSettings{}), nullptr);
    const auto again = Build(ground, &cache);
    const auto fresh = Build(ground, nullptr);
    ASSERT_TRUE(first && again && fresh);
    ExpectSameMesh(*again, *fresh);

    NavMeshPath cached;
    NavMeshPath uncached;
    // The wall stands between the two ends, so the corners depend on the hole it leaves in the
    // mesh.
    ASSERT_TRUE(again->CalculatePath({-8, 0, 0}, {8, 0, 0}, cached));
    ASSERT_TRUE(fresh->CalculatePath({-8, 0, 0}, {8, 0, 0}, uncached));
    EXPECT_EQ(cached.Corners, uncached.Corners);
}

TEST(NavRasterCache, OtherGroundOrOtherSettingsMissTheCache) {
    const NavGeometry ground = GroundWithWall({0.0f, 1.0f, 0.0f});
    const NavGeometry moved = GroundWithWall({6.0f, 1.0f, 0.0f});
    NavRasterCache cache;
    Build(ground, &cache);
    EXPECT_EQ(cache.Find(moved, NavBuildSettings{}), nullptr);
    // Same geometry with one changed setting: an entry made for another agent radius must not be
    // reused.
    NavBuildSettings wider;
    wider.AgentRadius = 1.0f;
    EXPECT_EQ(cache.Find(ground, wider), nullptr);

    // A miss voxelises its own ground: the moved wall carves where it now stands.
    const auto withCache = Build(moved, &cache);
    const auto fresh = Build(moved, nullptr);
    ASSERT_TRUE(withCache && fresh);
    ExpectSameMesh(*withCache, *fresh);
    EXPECT_EQ(cache.EntryCount(), 2u);
}

// Dropping the least recently used entry would remove b instead of a, so the lookups at the end
// tell the two policies apart.
TEST(NavRasterCache, KeepsOnlyTheLatestEntriesUpToItsCapacity) {
    const NavGeometry a = GroundWithWall({-6.0f, 1.0f, 0.0f});
    const NavGeometry b = GroundWithWall({0.0f, 1.0f, 0.0f});
    const NavGeometry c = GroundWithWall({6.0f, 1.0f, 0.0f});
    NavRasterCache cache(2);
    Build(a, &cache);
    Build(b, &cache);
    Build(a, &cache);  // a hit keeps its place; the oldest store still goes first
    Build(c, &cache);
    EXPECT_EQ(cache.EntryCount(), 2u);
    EXPECT_EQ(cache.Find(a, NavBuildSettings{}), nullptr);
    EXPECT_NE(cache.Find(b, NavBuildSettings{}), nullptr);
    EXPECT_NE(cache.Find(c, NavBuildSettings{}), nullptr);
}
