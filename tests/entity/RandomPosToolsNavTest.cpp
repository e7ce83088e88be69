/*
 * Checks random position drawing and the ground test against a navigation mesh that NavSystem
 * builds from scene objects. The fixture lays two planes in a scene, builds the mesh from them and
 * publishes it through GameEntry::Nav for the tools under test. The tools are a singleton and the
 * random generator is shared, so the fixture resets the first and reseeds the second before each
 * test.
 */
#include <gtest/gtest.h>

#include "entity/RandomPosTools.h"
#include "entity/SingletonRegistry.h"
#include "entry/GameEntry.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/nav/NavSystem.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/NavGround.h"
#include "platform/scene/Scene.h"

namespace arena {
namespace {

void AddGround(platform::Scene& scene, const glm::vec3& centre, float size) {
    platform::GameObject& ground = scene.CreateGameObject("Ground");
    ground.GetTransform().SetPosition(centre);
    auto& mesh = ground.AddComponent<platform::MeshRenderer>();
    mesh.Primitive = platform::MeshPrimitive::Plane;
    mesh.Size = glm::vec3(size, 0.0f, size);
    ground.AddComponent<platform::NavGround>();
}

// Random positions on a navigation mesh built the way a level's is: two arenas with water between them.
class RandomPosToolsNavTest : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetAll();
        GameEntry::Reset();
        platform::Random::Shared().Seed(5);
        AddGround(m_Scene, {-20.0f, 0.0f, 0.0f}, 12.0f);
        // Size 12 around x = 20 covers x from 14 to 26; the other ground mirrors it, which leaves
        // a gap 28 units wide.
        AddGround(m_Scene, {20.0f, 0.0f, 0.0f}, 12.0f);
        ASSERT_TRUE(m_Nav.BuildFromScene(m_Scene));
        // A plain pointer to a fixture member, so TearDown resets GameEntry while m_Nav is still
        // alive.
        GameEntry::Nav = &m_Nav;
    }
    void TearDown() override {
        GameEntry::Reset();
        SingletonRegistry::ResetAll();
    }

    platform::LogCapture m_Log;
    platform::Scene m_Scene{"Level_Test"};
    platform::NavSystem m_Nav;
};

TEST_F(RandomPosToolsNavTest, EveryPointIsWalkableGroundOfOneOfTheArenas) {
    RandomPosTools& tools = RandomPosTools::Instance();
    tools.Init();
    int left = 0;
    int right = 0;
    for (int i = 0; i < 1000; ++i) {
        const glm::vec3 p = tools.GetPos();
        ASSERT_TRUE(tools.IsGround(p)) << p.x << ", " << p.y << ", " << p.z;
        platform::NavMeshHit hit;
        ASSERT_TRUE(m_Nav.SamplePosition(p, hit, 0.25f)) << p.x << ", " << p.y << ", " << p.z;
        // The arenas span 14 to 26 in |x|; both bounds add half a unit of slack.
        ASSERT_LE(std::abs(p.x), 26.5f);
        ASSERT_GE(std::abs(p.x), 13.5f) << "a point over the water between the arenas";
        (p.x < 0.0f ? left : right) += 1;
    }
    EXPECT_GT(left, 300);
    EXPECT_GT(right, 300);
}

TEST_F(RandomPosToolsNavTest, GroundCheckAndCache) {
    RandomPosTools& tools = RandomPosTools::Instance();
    EXPECT_TRUE(tools.IsGround({20.0f, 0.5f, 0.0f}));
    // The origin lies 14 units from the nearest arena edge.
    EXPECT_FALSE(tools.IsGround({0.0f, 0.0f, 0.0f}));
    tools.InitCachedPos();
    ASSERT_EQ(tools.CachedRandomPos.size(), 30u);
    for (const glm::vec3& p : tools.CachedRandomPos) {
        EXPECT_TRUE(tools.IsGround(p));
    }
}

}  // namespace
}  // namespace arena
