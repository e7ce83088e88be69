/*
 * Tests the random position tools against a hand-made navigation mesh, so that the expected
 * points, misses and sample counts are known exactly. Each test puts an IslandNav on the stack and
 * publishes its address through GameEntry::Nav; the tools then read its triangles or sample it.
 * The fixture resets the singletons and GameEntry around each test and seeds the shared generator
 * with 99, which makes the draws repeatable. Log capture lets the tests check the reported counts
 * and errors.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "entity/RandomPosTools.h"
#include "entity/SingletonRegistry.h"
#include "entry/GameEntry.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/nav/INavQuery.h"
#include "platform/physics/PhysicsLayers.h"

namespace arena {
namespace {

using platform::LogLevel;

// Flat square islands at y = 0, each two triangles, as a level's navigation mesh.
class IslandNav : public platform::INavQuery {
public:
    // The corner with the smallest x and z, plus the edge length: {10, 0, 2} covers x from 10 to
    // 12 and z from 0 to 2.
    struct Square {
        float MinX, MinZ, Size;
    };
    explicit IslandNav(std::vector<Square> squares) : m_Squares(std::move(squares)) {
        for (const Square& s : m_Squares) {
            // Indices are global to the mesh, so each square offsets its own by the vertices
            // already stored. The second square starts at base 4 and gives the triangles 4, 5, 6
            // and 4, 6, 7.
            const int base = static_cast<int>(m_Mesh.Vertices.size());
            m_Mesh.Vertices.push_back({s.MinX, 0.0f, s.MinZ});
            m_Mesh.Vertices.push_back({s.MinX + s.Size, 0.0f, s.MinZ});
            m_Mesh.Vertices.push_back({s.MinX + s.Size, 0.0f, s.MinZ + s.Size});
            m_Mesh.Vertices.push_back({s.MinX, 0.0f, s.MinZ + s.Size});
            m_Mesh.Indices.insert(m_Mesh.Indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
            // One area entry per triangle, hence two for a square.
            m_Mesh.Areas.insert(m_Mesh.Areas.end(), {0, 0});
        }
    }

    bool OnMesh(const glm::vec3& p) const {
        // Slack for rounding when a point is interpolated from triangle corners and lands on an
        // edge.
        constexpr float e = 1e-4f;
        return std::any_of(m_Squares.begin(), m_Squares.end(), [&](const Square& s) {
            return p.x >= s.MinX - e && p.x <= s.MinX + s.Size + e && p.z >= s.MinZ - e && p.z <= s.MinZ + s.Size + e &&
                   std::abs(p.y) <= e;
        });
    }
    // Compares x alone, so the islands must not overlap in x. Returns the index of the first
    // match, or -1, which a caller must rule out before indexing with it.
    int IslandOf(const glm::vec3& p) const {
        for (std::size_t i = 0; i < m_Squares.size(); ++i) {
            const Square& s = m_Squares[i];
            if (p.x >= s.MinX - 1e-4f && p.x <= s.MinX + s.Size + 1e-4f) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    bool HasNavMesh() const override { return !m_Squares.empty(); }
    bool SamplePosition(const glm::vec3& source, platform::NavMeshHit& hit, float maxDistance,
                        platform::NavAreaMask) const override {
        // Cleared first, so a failed search leaves no result from an earlier call behind.
        hit = {};
        for (const Square& s : m_Squares) {
            // Clamping x and z gives the closest point of the square. For a square from 0 to 4,
            // the source (5.2, 0, 2) gives (4, 0, 2) at distance 1.2.
            const glm::vec3 nearest(std::clamp(source.x, s.MinX, s.MinX + s.Size), 0.0f,
                                    std::clamp(source.z, s.MinZ, s.MinZ + s.Size));
            const float distance = glm::distance(source, nearest);
            // The first square in range is taken whatever its distance; later ones must be
            // strictly nearer, so a tie keeps the earlier square.
            if (distance <= maxDistance && (!hit.Hit || distance < hit.Distance)) {
                hit = {nearest, distance, 0, true};
            }
        }
        ++Samples;
        return hit.Hit;
    }
    // Offers no point of its own, so a drawn position has to come from the triangulation or from
    // sampling.
    std::optional<glm::vec3> RandomPoint(platform::Random&) const override { return std::nullopt; }
    const platform::NavMeshTriangulation& CalculateTriangulation() const override { return m_Mesh; }
    bool CalculatePath(const glm::vec3&, const glm::vec3&, platform::NavMeshPath&,
                       platform::NavAreaMask) const override {
        return false;
    }
    std::uint64_t MeshRevision() const override { return 1; }

    // Mutable because the const SamplePosition counts its calls here, including those that miss.
    mutable int Samples = 0;

private:
    std::vector<Square> m_Squares;
    platform::NavMeshTriangulation m_Mesh;
};

class RandomPosToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetAll();
        GameEntry::Reset();
        platform::Random::Shared().Seed(99);
    }
    void TearDown() override {
        GameEntry::Reset();
        SingletonRegistry::ResetAll();
    }
    platform::LogCapture m_Log;
};

TEST_F(RandomPosToolsTest, PointsLieOnTheMeshAndReachEveryIsland) {
    // Two islands with a gap: a triangle made of indices from both would lie over the gap.
    IslandNav nav({{0.0f, 0.0f, 2.0f}, {10.0f, 0.0f, 2.0f}});
    GameEntry::Nav = &nav;
    int perIsland[2] = {0, 0};
    for (int i = 0; i < 2000; ++i) {
        const glm::vec3 p = RandomPosTools::Instance().GetPos();
        ASSERT_TRUE(nav.OnMesh(p)) << p.x << ", " << p.y << ", " << p.z;
        // The assertion above ends the test for a point off the mesh, so IslandOf cannot return -1
        // here.
        ++perIsland[nav.IslandOf(p)];
    }
    // Both islands have area 4, so about 1000 of the 2000 draws should fall on each; 800 leaves
    // room for chance.
    EXPECT_GT(perIsland[0], 800);
    EXPECT_GT(perIsland[1], 800);
}

TEST_F(RandomPosToolsTest, ASeedReplaysTheSamePoints) {
    IslandNav nav({{-5.0f, -5.0f, 10.0f}});
    GameEntry::Nav = &nav;
    std::vector<glm::vec3> first;
    for (int i = 0; i < 20; ++i) {
        first.push_back(RandomPosTools::Instance().GetPos());
    }
    // The same seed SetUp used just before the first series, so both series start from the same
    // generator state.
    platform::Random::Shared().Seed(99);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(RandomPosTools::Instance().GetPos(), first[static_cast<std::size_t>(i)]);
    }
}

TEST_F(RandomPosToolsTest, WithoutAMeshTheOriginAndAnError) {
    EXPECT_EQ(RandomPosTools::Instance().GetPos(), glm::vec3(0.0f));
    IslandNav empty({});
    GameEntry::Nav = &empty;
    // An unset Nav and a Nav without a mesh must behave alike: each call returns the origin and
    // logs the error once, which makes the count of 2 below.
    EXPECT_EQ(RandomPosTools::Instance().GetPos(), glm::vec3(0.0f));
    EXPECT_EQ(m_Log.Count("No navigation mesh to draw a position from."), 2);
    EXPECT_FALSE(RandomPosTools::Instance().IsGround(glm::vec3(0.0f)));
}

TEST_F(RandomPosToolsTest, GroundIsWithinOneUnitOfTheMesh) {
    IslandNav nav({{0.0f, 0.0f, 4.0f}});
    GameEntry::Nav = &nav;
    const RandomPosTools& tools = RandomPosTools::Instance();
    EXPECT_TRUE(tools.IsGround({2.0f, 0.0f, 2.0f}));
    EXPECT_TRUE(tools.IsGround({2.0f, 0.9f, 2.0f}));
    // The limit also holds sideways: 4.9 is 0.9 past the edge at 4 and passes, while 5.2 is 1.2
    // past it and fails.
    EXPECT_TRUE(tools.IsGround({4.9f, 0.0f, 2.0f}));
    EXPECT_FALSE(tools.IsGround({5.2f, 0.0f, 2.0f}));
    EXPECT_FALSE(tools.IsGround({2.0f, 1.5f, 2.0f}));
}

TEST_F(RandomPosToolsTest, CacheFillsFromTheGroundSquareAndClears) {
    IslandNav nav({{-48.0f, -48.0f, 96.0f}});
    GameEntry::Nav = &nav;
    RandomPosTools& tools = RandomPosTools::Instance();
    tools.InitCachedPos();
    ASSERT_EQ(tools.CachedRandomPos.size(), 30u);
    for (const glm::vec3& p : tools.CachedRandomPos) {
        EXPECT_TRUE(nav.OnMesh(p));
    }
    // The message gives the points stored and then the failed tries; an island from -48 to 48
    // leaves no try without ground.
    EXPECT_TRUE(m_Log.Contains(LogLevel::Info, "初始化点位 30   /重复 0"));
    tools.ClearAllCached();
    EXPECT_TRUE(tools.CachedRandomPos.empty());
}

TEST_F(RandomPosToolsTest, CacheGivesUpAfterAThousandMisses) {
    IslandNav nav({{200.0f, 200.0f, 1.0f}});  // nowhere near the square the cache draws from
    GameEntry::Nav = &nav;
    RandomPosTools& tools = RandomPosTools::Instance();
    tools.InitCachedPos();
    EXPECT_TRUE(tools.CachedRandomPos.empty());
    // One sample per try, so the search stops after exactly 1000 tries instead of looping until it
    // has 30 points.
    EXPECT_EQ(nav.Samples, 1000);
    EXPECT_TRUE(m_Log.Contains(LogLevel::Warning, "Layer Ground is null"));
    EXPECT_TRUE(m_Log.Contains(LogLevel::Info, "初始化点位 0   /重复 1000"));
}

TEST_F(RandomPosToolsTest, InitSetsTheGroundBuildAndDefaultMasks) {
    RandomPosTools& tools = RandomPosTools::Instance();
    tools.Init();
    // NameToLayer gives a layer's index and Bit turns it into a mask with that one bit set.
    EXPECT_EQ(tools.LayerMask(), platform::PhysicsLayers::Bit(platform::PhysicsLayers::NameToLayer("Ground")));
    EXPECT_EQ(tools.LayerMaskBuild(), platform::PhysicsLayers::Bit(platform::PhysicsLayers::NameToLayer("Build")));
    EXPECT_EQ(tools.LayerMaskDefault(), platform::PhysicsLayers::Bit(platform::PhysicsLayers::NameToLayer("Default")));
}

}  // namespace
}  // namespace arena
