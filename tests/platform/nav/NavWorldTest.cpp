/*
 * Checks NavWorld from build to query: a scene is turned into geometry, built into a mesh, and
 * then sampled, triangulated or searched for paths. The fixture tests share one flat 20 m square,
 * while the build tests lay out their own ground, walls and islands. Obstacles are added to a
 * finished world and show up in queries after Update, so those tests keep the order add, update,
 * query.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "NavTestScenes.h"
#include "platform/base/Random.h"
#include "platform/nav/NavWorld.h"

using namespace platform;

namespace {

// Adds a non-fatal failure with the build's own error text when no world comes back. The null is
// still returned, so a test that goes on to use it would crash after that message.
std::unique_ptr<NavWorld> BuildWorld(const Scene& scene, NavBuildSettings settings = {}) {
    std::string error;
    auto world = NavWorld::Build(navtest::GeometryOf(scene), settings, error);
    EXPECT_NE(world, nullptr) << error;
    return world;
}

class NavWorldTest : public ::testing::Test {
protected:
    // The ground has to exist before the build, which gets its geometry from the scene at that
    // moment.
    NavWorldTest() {
        navtest::AddGround(scene, 20.0f);
        world = BuildWorld(scene);
    }
    Scene scene{"Level"};
    std::unique_ptr<NavWorld> world;
};

TEST_F(NavWorldTest, FlatGroundSitsOnTheGeometryAndShrinksByTheAgentRadius) {
    ASSERT_TRUE(world->HasNavMesh());
    NavMeshHit hit;
    ASSERT_TRUE(world->SamplePosition({0.0f, 0.5f, 0.0f}, hit, 1.0f));
    EXPECT_NEAR(hit.Position.y, 0.0f, 1e-4f);
    // The query point is 0.5 above the ground, so the distance is the pure height difference.
    EXPECT_NEAR(hit.Distance, 0.5f, 1e-4f);

    // The edge stays an agent radius (0.5) away from the rim of the 20 m square.
    ASSERT_TRUE(world->SamplePosition({12.0f, 0.0f, 0.0f}, hit, 5.0f));
    // The square ends at x = 10, and 10 - 0.5 = 9.5. The tolerance leaves room for the edge being
    // rounded to whole cells.
    EXPECT_NEAR(hit.Position.x, 9.5f, 0.3f);
    EXPECT_NEAR(hit.Position.z, 0.0f, 1e-3f);
}

// One query and its expected outcome; Hit is compared with both the return value and the flag in
// the result.
struct SampleCase {
    const char* Name;
    glm::vec3 Source;
    float MaxDistance;
    bool Hit;
};

// The diagonal case tells a sphere from a box. The mesh corner is near (9.5, 9.5), so (10.4, 10.4)
// is about 0.9 away on each axis, within a reach of 1, yet about 1.27 away in a straight line.
TEST_F(NavWorldTest, SamplePositionHitsOnlyWithinTheDistance) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const SampleCase cases[] = {
        {"on the surface", {3.0f, 0.0f, -4.0f}, 0.1f, true},
        {"a metre above, reach 1.01", {3.0f, 1.0f, -4.0f}, 1.01f, true},
        {"a metre above, reach 0.9", {3.0f, 1.0f, -4.0f}, 0.9f, false},
        {"beside the mesh within reach", {10.2f, 0.0f, 0.0f}, 1.0f, true},
        {"beside the mesh out of reach", {14.0f, 0.0f, 0.0f}, 1.0f, false},
        {"diagonal beyond the sphere but inside its box", {10.4f, 0.0f, 10.4f}, 1.0f, false},
        {"far below", {0.0f, -8.0f, 0.0f}, 1.0f, false},
        {"zero distance", {0.0f, 0.0f, 0.0f}, 0.0f, false},
        {"negative distance", {0.0f, 0.0f, 0.0f}, -1.0f, false},
        {"not a number", {nan, 0.0f, 0.0f}, 1.0f, false},
        {"infinite distance", {0.0f, 0.0f, 0.0f}, std::numeric_limits<float>::infinity(), false},
    };
    for (const SampleCase& c : cases) {
        NavMeshHit hit;
        const bool result = world->SamplePosition(c.Source, hit, c.MaxDistance);
        EXPECT_EQ(result, c.Hit) << c.Name;
        // The flag in the result has to agree with the return value on a miss too, so callers may
        // test either one.
        EXPECT_EQ(hit.Hit, c.Hit) << c.Name;
        if (c.Hit) {
            EXPECT_LE(glm::distance(hit.Position, c.Source), c.MaxDistance + 1e-4f) << c.Name;
        }
    }
}

TEST_F(NavWorldTest, RandomPointsLieOnTheMeshAndReplayForASeed) {
    Random random(42);
    for (int i = 0; i < 500; ++i) {
        const std::optional<glm::vec3> point = world->RandomPoint(random);
        ASSERT_TRUE(point.has_value());
        NavMeshHit hit;
        // Sampling the point again with a reach of 5 cm proves that it lies on the mesh and not
        // just near it.
        ASSERT_TRUE(world->SamplePosition(*point, hit, 0.05f)) << i;
        EXPECT_LT(hit.Distance, 1e-3f) << i;
    }
    Random a(7);
    Random b(7);
    for (int i = 0; i < 50; ++i) {
        // Exact equality is intended: equal seeds must replay the same points bit for bit.
        EXPECT_EQ(*world->RandomPoint(a), *world->RandomPoint(b));
    }
    // Three draws each, so callers sharing the source stay in step.
    Random counted(9);
    Random reference(9);
    world->RandomPoint(counted);
    for (int i = 0; i < 3; ++i) {
        reference.NextDouble();
    }
    // If RandomPoint drew more or fewer than three values, the two sources would now be at
    // different positions and their next raw values would differ.
    EXPECT_EQ(counted.NextUInt64(), reference.NextUInt64());
}

TEST_F(NavWorldTest, RandomPointsSpreadOverTheWholeSurface) {
    Random random(3);
    int quadrant[4] = {};
    for (int i = 0; i < 4000; ++i) {
        const glm::vec3 p = *world->RandomPoint(random);
        // Bit 0 of the index is the side in x and bit 1 the side in z, so a point at (3, -2)
        // counts in quadrant 1.
        ++quadrant[(p.x > 0.0f ? 1 : 0) + (p.z > 0.0f ? 2 : 0)];
    }
    for (int count : quadrant) {
        // An even spread puts 4000 / 4 = 1000 points in each quadrant. The standard deviation is
        // about 27, so 150 leaves wide room for chance but catches a bias toward some triangles.
        EXPECT_NEAR(count, 1000, 150);
    }
}

TEST_F(NavWorldTest, TriangulationCoversTheWalkableAreaWithWeldedVertices) {
    const NavMeshTriangulation& mesh = world->CalculateTriangulation();
    ASSERT_FALSE(mesh.Indices.empty());
    ASSERT_EQ(mesh.Indices.size() % 3, 0u);
    // One area per triangle, not per index.
    EXPECT_EQ(mesh.Areas.size(), mesh.Indices.size() / 3);
    double area = 0.0;
    for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
        for (int k = 0; k < 3; ++k) {
            ASSERT_GE(mesh.Indices[i + k], 0);
            ASSERT_LT(mesh.Indices[i + k], static_cast<int>(mesh.Vertices.size()));
        }
        const glm::vec3& a = mesh.Vertices[mesh.Indices[i]];
        const glm::vec3& b = mesh.Vertices[mesh.Indices[i + 1]];
        const glm::vec3& c = mesh.Vertices[mesh.Indices[i + 2]];
        // Half the length of the cross product of two edges is the area of the triangle, whichever
        // way it is wound.
        area += 0.5 * glm::length(glm::cross(b - a, c - a));
    }
    // 20 m less an agent radius on each side, give or take a cell.
    EXPECT_NEAR(area, 19.0 * 19.0, 19.0 * 4 * 0.25);
    // Welding: fewer vertices than triangle corners.
    EXPECT_LT(mesh.Vertices.size(), mesh.Indices.size());
}

TEST(NavWorldBuildTest, PathGoesAroundACarvedObstacleAndStraightAfterItGoes) {
    Scene scene("Level");
    navtest::AddGround(scene, 30.0f);
    auto world = BuildWorld(scene);
    const glm::vec3 from(-10.0f, 0.0f, 0.0f);
    const glm::vec3 to(10.0f, 0.0f, 0.0f);
    NavMeshPath path;
    ASSERT_TRUE(world->CalculatePath(from, to, path));
    // Two corners are just the start and the end, which means a straight line.
    EXPECT_EQ(path.Corners.size(), 2u);
    EXPECT_NEAR(path.Length(), 20.0f, 1e-3f);
    const std::uint64_t before = world->MeshRevision();

    NavObstacleDesc wall;
    wall.Center = glm::vec3(0.0f, 1.0f, 0.0f);
    // Half sizes: the wall covers x from -1 to 1 and z from -6 to 6, right across the straight
    // path but well inside the 30 m ground.
    wall.HalfExtents = glm::vec3(1.0f, 1.0f, 6.0f);
    const NavObstacleId id = world->AddObstacle(wall);
    ASSERT_NE(id, 0u);
    // Adding only registers the obstacle; the mesh is carved in Update, and the changed revision
    // lets users of the mesh notice.
    EXPECT_TRUE(world->Update());
    EXPECT_NE(world->MeshRevision(), before);

    ASSERT_TRUE(world->CalculatePath(from, to, path));
    EXPECT_EQ(path.Status, NavPathStatus::Complete);
    EXPECT_GT(path.Corners.size(), 2u);
    // Even a route touching the bare wall corners at z = 6 takes 2 * sqrt(81 + 36) + 2, about
    // 23.6, against 20 straight across.
    EXPECT_GT(path.Length(), 22.0f);
    for (const glm::vec3& corner : path.Corners) {
        // The helper takes full sizes, hence the doubling of the half extents.
        EXPECT_FALSE(navtest::InsideFootprint(corner, wall.Center, wall.HalfExtents * 2.0f, 0.0f));
    }
    NavMeshHit hit;
    EXPECT_FALSE(world->SamplePosition({0.0f, 0.0f, 0.0f}, hit, 1.0f)) << "the hole is carved";

    EXPECT_TRUE(world->RemoveObstacle(id));
    // An id is spent after its first removal, and a second attempt reports false.
    EXPECT_FALSE(world->RemoveObstacle(id));
    world->Update();
    ASSERT_TRUE(world->CalculatePath(from, to, path));
    EXPECT_EQ(path.Corners.size(), 2u);
}

TEST(NavWorldBuildTest, UnreachableGoalGivesAPartialPathToTheClosestPoint) {
    Scene scene("Level");
    navtest::AddGround(scene, 10.0f, 0, {-10.0f, 0.0f, 0.0f});
    navtest::AddGround(scene, 10.0f, 0, {10.0f, 0.0f, 0.0f});  // an island 10 m away
    auto world = BuildWorld(scene);
    NavMeshPath path;
    ASSERT_TRUE(world->CalculatePath({-10.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}, path));
    // The call succeeds for a partial path as well, so callers have to read Status to learn
    // whether the goal is reached.
    EXPECT_EQ(path.Status, NavPathStatus::Partial);
    // The first island ends at x = -5, and its mesh stops an agent radius short of that, at -5.5.
    EXPECT_NEAR(path.Corners.back().x, -5.5f, 0.3f);
    // Off every mesh: no path at all.
    EXPECT_FALSE(world->CalculatePath({-10.0f, 0.0f, 0.0f}, {40.0f, 0.0f, 0.0f}, path));
    EXPECT_EQ(path.Status, NavPathStatus::Invalid);
}

TEST(NavWorldBuildTest, BlockedGroundSplitsTheMeshAndAreasAreReported) {
    Scene scene("Level");
    navtest::AddGround(scene, 20.0f, 3);
    // The wall is as deep as the ground, 20 m, so there is no gap at either end to walk through.
    navtest::AddWall(scene, {0.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 20.0f});
    auto world = BuildWorld(scene);
    NavMeshHit hit;
    ASSERT_TRUE(world->SamplePosition({-5.0f, 0.0f, 0.0f}, hit, 0.5f));
    EXPECT_EQ(hit.Area, 3);
    // Clearing bit 3 of the mask leaves out the area this ground was given, so the same point
    // misses.
    EXPECT_FALSE(world->SamplePosition({-5.0f, 0.0f, 0.0f}, hit, 0.5f, NavAllAreas & ~(NavAreaMask{1} << 3)));
    EXPECT_FALSE(world->SamplePosition({0.0f, 2.0f, 0.0f}, hit, 0.5f)) << "nothing walkable on top of the wall";
    NavMeshPath path;
    ASSERT_TRUE(world->CalculatePath({-5.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}, path));
    EXPECT_EQ(path.Status, NavPathStatus::Partial);
}

TEST(NavWorldBuildTest, RaisedBoxTopIsWalkableAndReachableOnlyOnIt) {
    Scene scene("Level");
    platform::GameObject& platformObject = scene.CreateGameObject("Platform");
    // A box 1 m high centred at 1.5 has its top at 2.0, the height expected below.
    platformObject.GetTransform().SetPosition({0.0f, 1.5f, 0.0f});
    auto& mesh = platformObject.AddComponent<MeshRenderer>();
    mesh.Primitive = MeshPrimitive::Box;
    mesh.Size = glm::vec3(8.0f, 1.0f, 8.0f);
    platformObject.AddComponent<NavGround>();
    auto world = BuildWorld(scene);
    NavMeshHit hit;
    ASSERT_TRUE(world->SamplePosition({0.0f, 2.0f, 0.0f}, hit, 0.5f));
    EXPECT_NEAR(hit.Position.y, 2.0f, 1e-3f);
}

TEST(NavWorldBuildTest, BuildRefusesGroundlessGeometryAndBadSettings) {
    std::string error;
    EXPECT_EQ(NavWorld::Build(NavGeometry{}, NavBuildSettings{}, error), nullptr);
    EXPECT_EQ(error, "no walkable ground");

    Scene scene("Level");
    navtest::AddWall(scene, {0.0f, 1.0f, 0.0f}, {4.0f, 2.0f, 4.0f});
    // A wall alone gives geometry but nothing to walk on, which is refused just like empty input.
    EXPECT_EQ(NavWorld::Build(navtest::GeometryOf(scene), NavBuildSettings{}, error), nullptr);

    Scene ground("Level");
    navtest::AddGround(ground, 10.0f);
    NavBuildSettings bad;
    bad.CellSize = 0.0f;
    EXPECT_EQ(NavWorld::Build(navtest::GeometryOf(ground), bad, error), nullptr);
    EXPECT_FALSE(error.empty());
    NavBuildSettings narrow;
    // The ground reaches 5 m from its centre, so keeping 6 m from the rim leaves no mesh at all.
    narrow.AgentRadius = 6.0f;  // wider than the 10 m ground
    EXPECT_EQ(NavWorld::Build(navtest::GeometryOf(ground), narrow, error), nullptr);
}

TEST(NavWorldBuildTest, ManyObstaclesInOneFrameAllCarve) {
    Scene scene("Level");
    navtest::AddGround(scene, 60.0f);
    auto world = BuildWorld(scene);
    // More than the tile cache takes per update.
    std::vector<glm::vec3> centres;
    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < 10; ++j) {
            // Centres run from -27 to 27 in steps of 6, which keeps the outer row 3 m inside the
            // edge of the 60 m ground.
            centres.emplace_back(-27.0f + 6.0f * i, 0.5f, -27.0f + 6.0f * j);
        }
    }
    for (const glm::vec3& c : centres) {
        NavObstacleDesc desc;
        desc.Shape = NavObstacleDesc::Kind::Cylinder;
        desc.Center = c;
        desc.Radius = 0.5f;
        desc.Height = 1.0f;
        ASSERT_NE(world->AddObstacle(desc), 0u);
    }
    // One call has to work through the whole queue, because the holes are checked right after it.
    world->Update();
    EXPECT_EQ(world->ObstacleCount(), 100);
    for (const glm::vec3& c : centres) {
        NavMeshHit hit;
        EXPECT_FALSE(world->SamplePosition({c.x, 0.0f, c.z}, hit, 0.5f)) << c.x << "," << c.z;
    }
}

}  // namespace
