/*
 * Drives NavMeshAgent components through NavSystem::Update at a fixed 60 Hz step and checks how
 * they move. The fixture builds a mesh from a scene that holds just ground and then watches that
 * scene, so agents and obstacles added later are picked up by the next update. A typical test
 * places an agent, sets a destination, steps frames and reads position, velocity and path state.
 * The determinism test at the end builds its own scene and system instead.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "NavTestScenes.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavSystem.h"
#include "platform/nav/NavWorld.h"

using namespace platform;

namespace {

constexpr float Frame = 1.0f / 60.0f;

class NavMeshAgentTest : public ::testing::Test {
protected:
    NavMeshAgentTest() {
        navtest::AddGround(level, 30.0f);
        EXPECT_TRUE(nav.BuildFromScene(level));
        nav.WatchScene(level);
    }

    // Acceleration 0 means full speed from the first frame, which keeps the expected distances
    // simple: 4 m/s is 4/60 = 0.067 m per frame. Tests about ramping or braking set their own
    // value.
    NavMeshAgent& AddAgent(const glm::vec3& at, const std::string& name = "Player") {
        GameObject& object = level.CreateGameObject(name);
        object.GetTransform().SetPosition(at);
        NavMeshAgent& agent = object.AddComponent<NavMeshAgent>();
        agent.Speed = 4.0f;
        agent.Acceleration = 0.0f;
        agent.AngularSpeed = 360.0f;
        return agent;
    }

    // Frames until the agent stops following its path, at most limit.
    int RunUntilArrived(NavMeshAgent& agent, int limit = 2000) {
        for (int frame = 0; frame < limit; ++frame) {
            nav.Update(Frame);
            // A request made before the first update is pending and has no path yet, so HasPath
            // alone could report an arrival too early. Running out of frames returns limit, which
            // is why callers expect a result below 2000.
            if (!agent.HasPath() && !agent.PathPending()) {
                return frame;
            }
        }
        return limit;
    }

    // Declared ahead of nav so that nav, which watches this scene, is destroyed first.
    Scene level{"Level"};
    NavSystem nav;
};

TEST_F(NavMeshAgentTest, WalksToTheDestinationAtItsSpeedAndEndsThePath) {
    NavMeshAgent& agent = AddAgent({-10.0f, 0.0f, 0.0f});
    ASSERT_TRUE(agent.SetDestination({10.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(agent.PathPending()) << "no mesh bound before the first update";
    nav.Update(Frame);
    EXPECT_TRUE(agent.IsOnNavMesh());
    ASSERT_TRUE(agent.HasPath());
    // The first update both plans and walks: 20 m less one step of 0.067 m leaves 19.933 m.
    EXPECT_NEAR(agent.RemainingDistance(), 20.0f - 4.0f * Frame, 1e-3f);
    EXPECT_NEAR(glm::length(agent.Velocity()), 4.0f, 1e-3f);

    glm::vec3 last = agent.GetTransform().Position();
    // Sixty frames are one second and about 4 m of the 20, so the agent is still under way when
    // its facing is checked.
    for (int i = 0; i < 60; ++i) {
        nav.Update(Frame);
        const glm::vec3 now = agent.GetTransform().Position();
        EXPECT_LE(glm::distance(now, last), 4.0f * Frame + 1e-4f);
        last = now;
    }
    // Facing the way it walks.
    EXPECT_NEAR(agent.GetTransform().Forward().x, 1.0f, 1e-3f);

    const int frames = RunUntilArrived(agent);
    EXPECT_LT(frames, 2000);
    EXPECT_NEAR(glm::distance(agent.GetTransform().Position(), glm::vec3(10.0f, 0.0f, 0.0f)), 0.0f, 1e-2f);
    EXPECT_FLOAT_EQ(agent.RemainingDistance(), 0.0f);
    EXPECT_EQ(agent.Velocity(), glm::vec3(0.0f));
}

TEST_F(NavMeshAgentTest, StopsShortByTheStoppingDistance) {
    NavMeshAgent& agent = AddAgent({0.0f, 0.0f, 0.0f});
    agent.StoppingDistance = 2.0f;
    agent.Acceleration = 10.0f;
    agent.SetDestination({8.0f, 0.0f, 0.0f});
    RunUntilArrived(agent);
    // The goal at 8 less the stopping distance of 2 gives 6. The tolerance of 0.05 is less than
    // one full-speed step of 0.067 m.
    EXPECT_NEAR(agent.GetTransform().Position().x, 6.0f, 0.05f);
}

TEST_F(NavMeshAgentTest, StopKeepsThePathAndResumeWalksOn) {
    NavMeshAgent& agent = AddAgent({-10.0f, 0.0f, 0.0f});
    agent.SetDestination({10.0f, 0.0f, 0.0f});
    for (int i = 0; i < 30; ++i) {
        nav.Update(Frame);
    }
    agent.SetStopped(true);
    const glm::vec3 held = agent.GetTransform().Position();
    const float remaining = agent.RemainingDistance();
    // Two seconds would be enough for 8 m at full speed, so an agent that kept walking would
    // clearly fail the exact comparisons below.
    for (int i = 0; i < 120; ++i) {
        nav.Update(Frame);
    }
    EXPECT_TRUE(agent.IsStopped());
    EXPECT_EQ(agent.GetTransform().Position(), held);
    EXPECT_TRUE(agent.HasPath());
    EXPECT_FLOAT_EQ(agent.RemainingDistance(), remaining);
    EXPECT_EQ(agent.Velocity(), glm::vec3(0.0f));

    agent.SetStopped(false);
    EXPECT_LT(RunUntilArrived(agent), 2000);
    EXPECT_NEAR(agent.GetTransform().Position().x, 10.0f, 1e-2f);
}

TEST_F(NavMeshAgentTest, ZeroSpeedAndZeroTurnRateFreezeTheAgent) {
    NavMeshAgent& agent = AddAgent({0.0f, 0.0f, 0.0f});
    agent.Speed = 0.0f;
    agent.AngularSpeed = 0.0f;
    const glm::quat facing = agent.GetTransform().Rotation();
    agent.SetDestination({0.0f, 0.0f, -5.0f});
    for (int i = 0; i < 60; ++i) {
        nav.Update(Frame);
    }
    EXPECT_EQ(agent.GetTransform().Position(), glm::vec3(0.0f));
    EXPECT_TRUE(agent.HasPath()) << "frozen, not finished";
    agent.Speed = 4.0f;
    // Speed alone is restored, and the kept path is walked without a new SetDestination.
    // AngularSpeed is still 0, so the agent moves towards -z while its rotation stays exactly as
    // it was.
    nav.Update(Frame);
    EXPECT_LT(agent.GetTransform().Position().z, 0.0f);
    EXPECT_EQ(agent.GetTransform().Rotation(), facing);
}

TEST_F(NavMeshAgentTest, MinSpeedKeepsBrakingFromCrawling) {
    NavMeshAgent& slow = AddAgent({-5.0f, 0.0f, 2.0f}, "Slow");
    NavMeshAgent& brisk = AddAgent({-5.0f, 0.0f, -2.0f}, "Brisk");
    // Both get the same 10 m straight walk from x = -5 to x = 5 on separate lanes, so MinSpeed is
    // the one setting that can make their arrival times differ.
    for (NavMeshAgent* agent : {&slow, &brisk}) {
        agent->Acceleration = 2.0f;
        agent->AutoBraking = true;
        agent->SetDestination(agent->GetTransform().Position() + glm::vec3(10.0f, 0.0f, 0.0f));
    }
    brisk.MinSpeed = 3.0f;
    const int slowFrames = RunUntilArrived(slow);
    EXPECT_LT(slowFrames, 2000);
    // The brisk one went through its own frames above as well; it must have arrived first.
    EXPECT_FALSE(brisk.HasPath());
    EXPECT_NEAR(brisk.GetTransform().Position().x, 5.0f, 1e-2f);
}

TEST_F(NavMeshAgentTest, WalksAroundACarvedObstacleWithoutEnteringIt) {
    const glm::vec3 centre(0.0f, 1.0f, 0.0f);
    const glm::vec3 size(3.0f, 2.0f, 14.0f);
    navtest::AddBoxObstacle(level, centre, size, "Tower");
    // The box covers x from -1.5 to 1.5 and z from -7 to 7, so the direct line from z = 1 to z =
    // -1 runs through it and the agent has to go round one end.
    NavMeshAgent& agent = AddAgent({-10.0f, 0.0f, 1.0f});
    agent.SetDestination({10.0f, 0.0f, -1.0f});
    bool entered = false;
    int frame = 0;
    for (; frame < 3000 && (agent.HasPath() || agent.PathPending()); ++frame) {
        nav.Update(Frame);
        // Checked after each update and kept once true, because a brief cut through a corner would
        // not show in the final position.
        entered = entered || navtest::InsideFootprint(agent.GetTransform().Position(), centre, size, 0.0f);
    }
    EXPECT_FALSE(entered);
    EXPECT_LT(frame, 3000);
    EXPECT_NEAR(glm::distance(agent.GetTransform().Position(), glm::vec3(10.0f, 0.0f, -1.0f)), 0.0f, 1e-2f);
}

TEST_F(NavMeshAgentTest, ReplansWhenAnObstacleAppearsOnItsWay) {
    NavMeshAgent& agent = AddAgent({-10.0f, 0.0f, 0.0f});
    agent.SetDestination({10.0f, 0.0f, 0.0f});
    nav.Update(Frame);
    // Two corners are just the start and the goal, a straight line. More than two after the next
    // update proves that the same update carved the box and planned the detour.
    ASSERT_EQ(agent.PathCorners().size(), 2u);
    const glm::vec3 centre(0.0f, 1.0f, 0.0f);
    const glm::vec3 size(2.0f, 2.0f, 8.0f);
    navtest::AddBoxObstacle(level, centre, size);
    nav.Update(Frame);
    EXPECT_GT(agent.PathCorners().size(), 2u);
    bool entered = false;
    while (agent.HasPath()) {
        nav.Update(Frame);
        entered = entered || navtest::InsideFootprint(agent.GetTransform().Position(), centre, size, 0.0f);
    }
    EXPECT_FALSE(entered);
    EXPECT_NEAR(agent.GetTransform().Position().x, 10.0f, 1e-2f);
}

TEST_F(NavMeshAgentTest, AgentsDoNotAvoidEachOther) {
    // Head on along one line: without avoidance both keep the straight line and meet.
    NavMeshAgent& a = AddAgent({-5.0f, 0.0f, 0.0f}, "A");
    NavMeshAgent& b = AddAgent({5.0f, 0.0f, 0.0f}, "B");
    a.SetDestination({5.0f, 0.0f, 0.0f});
    b.SetDestination({-5.0f, 0.0f, 0.0f});
    float closest = 100.0f;
    while (a.HasPath() || b.HasPath() || a.PathPending()) {
        nav.Update(Frame);
        closest = std::min(closest, glm::distance(a.GetTransform().Position(), b.GetTransform().Position()));
        // A sidestep would show up in z, since both agents walk along x.
        EXPECT_NEAR(a.GetTransform().Position().z, 0.0f, 1e-4f);
    }
    // The gap shrinks by 2 * 4/60 = 0.133 m per frame, so the frame nearest the meeting sees at
    // most half of that, 0.067 m, which is below the bound.
    EXPECT_LT(closest, 0.1f);
}

TEST_F(NavMeshAgentTest, GroundedOnlyOverTheMeshAndWarpSnapsOntoIt) {
    NavMeshAgent& agent = AddAgent({0.0f, -10.0f, 0.0f});
    nav.Update(Frame);
    EXPECT_FALSE(agent.IsOnNavMesh()) << "fallen below the arena";
    // The update has already found the agent off the mesh, so the request is refused. Before a
    // first update it would be accepted and left pending, as the walking test shows.
    EXPECT_FALSE(agent.SetDestination({3.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(agent.HasPath());

    EXPECT_TRUE(agent.Warp({2.0f, 0.7f, 3.0f}));
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_NEAR(glm::distance(agent.GetTransform().Position(), glm::vec3(2.0f, 0.0f, 3.0f)), 0.0f, 1e-3f);
    // A warp with no mesh near its target returns false and leaves the agent where the last
    // successful warp put it.
    EXPECT_FALSE(agent.Warp({100.0f, 0.0f, 0.0f}));
    EXPECT_NEAR(agent.GetTransform().Position().x, 2.0f, 1e-3f);
    nav.Update(Frame);
    EXPECT_TRUE(agent.IsOnNavMesh());
}

TEST_F(NavMeshAgentTest, WithGravityAnAgentAboveTheMeshFallsOntoItAndThenWalks) {
    // Cases: gravity off stays put; gravity on lands within the free-fall time; nothing below never falls.
    NavMeshAgent& still = AddAgent({5.0f, 30.0f, 0.0f}, "Still");
    NavMeshAgent& dropped = AddAgent({-5.0f, 30.0f, 2.0f}, "Dropped");
    dropped.Gravity = 9.81f;
    NavMeshAgent& outside = AddAgent({100.0f, 30.0f, 0.0f}, "Outside");
    outside.Gravity = 9.81f;
    nav.Update(Frame);
    EXPECT_TRUE(dropped.IsFalling());
    EXPECT_FALSE(dropped.IsOnNavMesh());
    // 30 m take sqrt(2 * 30 / 9.81) = 2.47 s of free fall.
    int frames = 0;
    // The cap of 600 frames is 10 s, about four times the expected fall, so a failed landing ends
    // the loop instead of hanging the test.
    while (!dropped.IsOnNavMesh() && frames < 600) {
        nav.Update(Frame);
        ++frames;
    }
    // 2.47 s is about 148 frames. The 0.1 s tolerance allows six frames for the uncounted first
    // update and the stepwise fall.
    EXPECT_NEAR(frames * Frame, 2.47f, 0.1f);
    EXPECT_FALSE(dropped.IsFalling());
    EXPECT_NEAR(dropped.GetTransform().Position().y, 0.0f, 1e-3f);
    EXPECT_NEAR(dropped.GetTransform().Position().x, -5.0f, 0.5f);
    EXPECT_FLOAT_EQ(still.GetTransform().Position().y, 30.0f);
    EXPECT_FLOAT_EQ(outside.GetTransform().Position().y, 30.0f);
    EXPECT_FALSE(outside.IsFalling());

    ASSERT_TRUE(dropped.SetDestination({5.0f, 0.0f, 2.0f}));
    EXPECT_LT(RunUntilArrived(dropped), 2000);
    EXPECT_NEAR(dropped.GetTransform().Position().x, 5.0f, 1e-2f);
}

TEST_F(NavMeshAgentTest, DisabledAgentsStandStill) {
    NavMeshAgent& agent = AddAgent({0.0f, 0.0f, 0.0f});
    agent.SetDestination({5.0f, 0.0f, 0.0f});
    // One update gives the agent a path and starts it moving, so the 30 frames after disabling
    // would otherwise carry it about 2 m further.
    nav.Update(Frame);
    const glm::vec3 at = agent.GetTransform().Position();
    agent.SetEnabled(false);
    for (int i = 0; i < 30; ++i) {
        nav.Update(Frame);
    }
    EXPECT_EQ(agent.GetTransform().Position(), at);
}

// Same inputs, same walk: every position of every frame matches bit for bit.
TEST(NavDeterminismTest, IdenticalRunsGiveIdenticalPaths) {
    // Scene, system and agent are all created inside the lambda, so the second run starts afresh
    // and inherits none of these objects from the first.
    auto run = [] {
        Scene level("Level");
        navtest::AddGround(level, 40.0f);
        navtest::AddBoxObstacle(level, {0.0f, 1.0f, 0.0f}, {4.0f, 2.0f, 10.0f});
        // The direct line from (-15, 3) to (15, 8) has z = 3 + 5 * 23/30 = 6.83 at x = 8. That is
        // inside this box's z range of 5 to 7, so the compared walk includes a detour.
        navtest::AddBoxObstacle(level, {8.0f, 1.0f, 6.0f}, {6.0f, 2.0f, 2.0f});
        NavSystem nav;
        nav.BuildFromScene(level);
        nav.WatchScene(level);
        GameObject& object = level.CreateGameObject("Walker");
        object.GetTransform().SetPosition({-15.0f, 0.0f, 3.0f});
        NavMeshAgent& agent = object.AddComponent<NavMeshAgent>();
        agent.SetDestination({15.0f, 0.0f, 8.0f});
        std::vector<glm::vec3> trail;
        for (int i = 0; i < 900; ++i) {
            nav.Update(Frame);
            trail.push_back(object.GetTransform().Position());
        }
        return trail;
    };
    const std::vector<glm::vec3> first = run();
    const std::vector<glm::vec3> second = run();
    ASSERT_EQ(first.size(), second.size());
    // memcmp is stricter than comparing floats with ==, which treats 0.0 and -0.0 as equal.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(glm::vec3)), 0);
    // Confirms that the 900 recorded frames, 15 s, cover the walk up to its goal; two agents that
    // never moved would also match.
    EXPECT_NEAR(first.back().x, 15.0f, 1e-2f);
}

}  // namespace
