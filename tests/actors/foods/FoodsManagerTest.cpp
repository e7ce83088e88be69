/*
 * Exercises the food manager, which holds a queue of points waiting to become food and a list of
 * foods lying free. Tests put points in the queue directly or through timed waves, then step
 * frames and check how many moved from queue to list. FillFree adds list entries to reach the cap
 * cheaply, and the wave tests load small tables before calling Init. The manager is a singleton,
 * so the tests share its state through Instance() and read it back as counts. The last group
 * checks the searches over the free list.
 */
#include <cmath>

#include <glm/geometric.hpp>

#include "FoodsFixture.h"

namespace arena::testing {
namespace {

class FoodsManagerTest : public FoodsFixture {
protected:
    // Free-list entries without entities, for the tests that only count.
    void FillFree(int count, const glm::vec3& at = glm::vec3(0.0f)) {
        for (int i = 0; i < count; ++i) {
            FoodsManager::Instance().AddFoodLogic(FoodsLogic::Create(at, CampType::Public, 0));
        }
    }
    static int FreeCount() { return static_cast<int>(FoodsManager::Instance().FoodsLogics.size()); }
    static int Queued() { return static_cast<int>(FoodsManager::Instance().NeedLoadFoods().size()); }
};

// FreeBefore is the list size going into one Update; the other two are the list and queue sizes
// after it, starting from 40 queued points.
struct ReleaseCase {
    int FreeBefore;
    int FreeAfter;
    int QueueAfter;
};

class FoodsQueueRelease : public FoodsManagerTest, public ::testing::WithParamInterface<ReleaseCase> {};

// The free-count test happens once per frame, before up to five points are released.
TEST_P(FoodsQueueRelease, ReleasesFiveUnlessOneHundredLieFree) {
    const ReleaseCase c = GetParam();
    FillFree(c.FreeBefore);
    // Forty points outnumber the five a frame may release, so the queue cannot run dry and hide
    // the limit.
    for (int i = 0; i < 40; ++i) {
        FoodsManager::Instance().ProduceFoods(glm::vec3(1.0f, 0.0f, 1.0f));
    }
    FoodsManager::Instance().Update(Dt);
    EXPECT_EQ(FreeCount(), c.FreeAfter);
    EXPECT_EQ(Queued(), c.QueueAfter);
}

// Because the cap is tested before the batch, the list may overshoot it: 99 is below 100, so all
// five go out and it ends at 104 with 35 queued. At exactly 100 nothing moves and the queue stays
// at 40.
INSTANTIATE_TEST_SUITE_P(Cap, FoodsQueueRelease,
                         ::testing::Values(ReleaseCase{0, 5, 35}, ReleaseCase{95, 100, 35}, ReleaseCase{97, 102, 35},
                                           ReleaseCase{99, 104, 35}, ReleaseCase{100, 100, 40},
                                           ReleaseCase{103, 103, 40}),
                         [](const ::testing::TestParamInfo<ReleaseCase>& info) {
                             // The free count becomes the suffix of the test name, so FreeBefore
                             // must differ between cases or the names collide.
                             return std::to_string(info.param.FreeBefore) + "Free";
                         });

TEST_F(FoodsManagerTest, QueueWaitsAtTheCapAndResumesWhenFoodIsCollected) {
    FillFree(99);
    for (int i = 0; i < 40; ++i) {
        FoodsManager::Instance().ProduceFoods(glm::vec3(2.0f, 0.0f, 2.0f));
    }
    Frame();
    EXPECT_EQ(FreeCount(), 104);
    for (int i = 0; i < 3; ++i) {
        Frame();
    }
    EXPECT_EQ(FreeCount(), 104) << "the queue must pause, not drop";
    EXPECT_EQ(Queued(), 35);
    // Taking five away brings 104 down to 99, just under the cap, so the next frame releases one
    // more batch: 99 + 5 = 104, and the queue goes from 35 to 30.
    for (int i = 0; i < 5; ++i) {
        FoodsManager::Instance().FoodsLogics.front()->RemoveAtManager();
    }
    Frame();
    EXPECT_EQ(FreeCount(), 104);
    EXPECT_EQ(Queued(), 30);
    // Released points become real foods lying where they were queued.
    Frame();
    int atPoint = 0;
    // FillFree put its entries at the origin, about 2.8 away from the queued point, so they cannot
    // be counted here. The ten expected foods are the two batches of five.
    for (FoodsEntity* food : ShownFoods()) {
        if (glm::distance(food->CachedTransform().Position(), glm::vec3(2.0f, 0.0f, 2.0f)) < 1e-3f) {
            ++atPoint;
            EXPECT_EQ(food->CurrentState(), FoodsState::FoodsProduce);
            EXPECT_TRUE(food->CanUse());
        }
    }
    EXPECT_EQ(atPoint, 10);
}

// ProduceFoods still accepts a point in state Loaded, but Update leaves it queued; two seconds
// would be ample for a release in Start.
TEST_F(FoodsManagerTest, NoReleaseOutsideStart) {
    Game::Instance().State = GameState::Loaded;
    FoodsManager::Instance().ProduceFoods(glm::vec3(0.0f));
    Run(2.0f);
    EXPECT_EQ(Queued(), 1);
    EXPECT_EQ(FreeCount(), 0);
}

// The start batch bypasses both the queue and the cap: 100 + 30 = 130 with no frame in between.
// GetCurGameTotalCount reports 30, so the filler entries are not part of it, and the fillers show
// no entities either.
TEST_F(FoodsManagerTest, StartBatchLandsAtOnceOnTheGroundAndIgnoresTheCap) {
    FillFree(100);
    FoodsManager::Instance().ProduceFoodsStart(30);
    EXPECT_EQ(FreeCount(), 130);
    EXPECT_EQ(FoodsManager::Instance().GetCurGameTotalCount(), 30);
    Frame();
    const std::vector<FoodsEntity*> foods = ShownFoods();
    ASSERT_EQ(foods.size(), 30u);
    for (FoodsEntity* food : foods) {
        const glm::vec3 p = food->CachedTransform().Position();
        EXPECT_TRUE(RandomPosTools::Instance().IsGround(p));
        EXPECT_LE(std::abs(p.x), GroundHalf + 0.01f);
        EXPECT_EQ(food->CurrentState(), FoodsState::FoodsProduce);
        EXPECT_EQ(food->GetCampType(), CampType::Public);
    }
}

// Plan 7: a wave after 10 s, the next 5 s later, then the plan ends (slot 3 holds 0).
class FoodsWaveTest : public FoodsManagerTest {
protected:
    void SetUp() override {
        // The base set-up must run first, and the tables, sites and RefreshId must be in place
        // before Init, which loads the plan they describe.
        FoodsManagerTest::SetUp();
        // Plan 7 lists wave 73 after the 0, so a manager that skipped the gap instead of stopping
        // would produce its food. Plan 8 names wave 99, which has no row in the table below.
        Load("FoodsRefreshId", "\t7\t\t71\t72\t0\t73\t0\t0\t0\n\t8\t\t99\t0\t0\t0\t0\t0\t0\n");
        // Row 71 comes after 10 s, gives 4 points to each flagged camp and scatters 6 within 2.0
        // of (5, 0, -5). Row 72 comes after 5 s with 3 for Camp1; its public flag is false, so its
        // 9 public points never appear.
        Load("FoodsRefreshType",
             "\t71\t\t10\t3.0\t4\ttrue\tfalse\ttrue\tfalse\tfalse\tfalse\ttrue\t2.0\t6\t5.0,0.0,-5.0\n"
             "\t72\t\t5\t2.0\t3\ttrue\tfalse\tfalse\tfalse\tfalse\tfalse\tfalse\t1.0\t9\t0.0,0.0,0.0\n"
             "\t73\t\t1\t1.0\t50\ttrue\ttrue\ttrue\ttrue\ttrue\ttrue\ttrue\t1.0\t50\t0.0,0.0,0.0\n");
        m_Sites.Sites = {{CampType::Camp1, glm::vec3(-8.0f, 0.0f, 0.0f), 2.0f}};
        m_Mode->RefreshId = 7;
        FoodsManager::Instance().Init();
    }

    // Seconds until the queue first holds something, counting only frames in state Start.
    float SecondsUntilQueued(float limit) {
        float t = 0.0f;
        // Queue and free list are summed because Update may release points as soon as they are
        // queued. Both must be empty on entry or the loop ends at once with 0. When nothing
        // arrives the result is about the limit, hence the callers' allowance of one Dt.
        while (t < limit && Queued() + FreeCount() == 0) {
            FoodsManager::Instance().Update(Dt);
            t += Dt;
        }
        return t;
    }
};

TEST_F(FoodsWaveTest, WavesComeOnScheduleAndOnlyInStart) {
    EXPECT_EQ(FoodsManager::Instance().GetWaveTime(), 10);
    Game::Instance().State = GameState::Loaded;
    // Six hundred frames of 1/60 s make ten seconds, enough to bring the first wave if the clock
    // ran in this state.
    for (int i = 0; i < 600; ++i) {
        FoodsManager::Instance().Update(Dt);
    }
    EXPECT_EQ(FoodsManager::Instance().GetWaveTime(), 10) << "the clock runs only in Start";
    Game::Instance().State = GameState::Start;
    // Each whole-second tick drops the rest of its frame, so a second of 1/60 s frames can take one frame more.
    EXPECT_NEAR(SecondsUntilQueued(30.0f), 10.1f, 0.11f);
    EXPECT_EQ(FoodsManager::Instance().GetRefreshWave(), 1);
    EXPECT_EQ(FoodsManager::Instance().GetWaveTime(), 5);
    // Camp1 gets 4, Camp3 has no site to feed and gets none, the public point 6.
    const int first = Queued() + FreeCount();
    EXPECT_EQ(first, 4 + 6);

    // Emptying the queue and the list lets SecondsUntilQueued start again from zero. The wave
    // clock carries on, as the next wave still comes about 5 s later.
    FoodsManager::Instance().ClearAllCached();
    EXPECT_NEAR(SecondsUntilQueued(30.0f), 5.05f, 0.1f);
    EXPECT_EQ(Queued() + FreeCount(), 3);
    // Slot 3 holds 0: the plan is over and the tick falls back to 180 s without producing.
    EXPECT_EQ(FoodsManager::Instance().DRFoodsRefreshType, nullptr);
    EXPECT_EQ(FoodsManager::Instance().GetWaveTime(), FoodsManager::FallbackWaveTime);
    FoodsManager::Instance().ClearAllCached();
    // The 200 s window outlasts the 180 s fallback, so a full fallback tick passes inside it and
    // must add no food.
    EXPECT_GE(SecondsUntilQueued(200.0f), 200.0f - Dt);
}

TEST_F(FoodsWaveTest, WavePointsRingTheCampSitesAndScatterAroundThePublicPoint) {
    FoodsManager::Instance().ProduceWaveFoods();
    // This refers to the live queue, so no frame may run while the points are checked. Camp points
    // come first, at 0 to 3, and the public points follow at 4 to 9.
    const std::deque<glm::vec3>& points = FoodsManager::Instance().NeedLoadFoods();
    ASSERT_EQ(points.size(), 10u);
    for (std::size_t i = 0; i < 4; ++i) {
        const float d = glm::distance(points[i], glm::vec3(-8.0f, 0.0f, 0.0f));
        // The ring starts at the site's radius of 2 and is 3.0 wide as given by row 71, so
        // distances run from 2 up to 5.
        EXPECT_GE(d, 2.0f - 1e-4f);
        EXPECT_LT(d, 5.0f);
    }
    for (std::size_t i = 4; i < 10; ++i) {
        EXPECT_LE(std::abs(points[i].x - 5.0f), 2.0f);
        EXPECT_LE(std::abs(points[i].z + 5.0f), 2.0f);
        EXPECT_EQ(points[i].y, 0.0f);
    }
}

TEST_F(FoodsWaveTest, PointsOffTheGroundAreDropped) {
    // The site moves far off the ground, so Camp1's four points are lost and just the public six
    // remain.
    m_Sites.Sites = {{CampType::Camp1, glm::vec3(60.0f, 0.0f, 0.0f), 2.0f}};
    FoodsManager::Instance().ProduceWaveFoods();
    EXPECT_EQ(Queued(), 6) << "only the public points lie on the ground";
    // The centre lies near the edge of the ground, so part of the scatter falls outside. The
    // points are random, which is why the kept number is bounded loosely.
    FoodsManager::Instance().ProduceFoodsAtPosition(glm::vec3(19.5f, 0.0f, 0.0f), 200, 4.0f);
    const int kept = Queued() - 6;
    EXPECT_GT(kept, 50);
    EXPECT_LT(kept, 200);
}

TEST_F(FoodsWaveTest, AMissingWaveRowLeavesNothingLoaded) {
    m_Mode->RefreshId = 8;
    FoodsManager::Instance().Init();
    EXPECT_EQ(FoodsManager::Instance().DRFoodsRefreshType, nullptr);
    EXPECT_GE(SecondsUntilQueued(10.0f), 10.0f - Dt);
    // A tick drops the remainder of its frame, so ten seconds of frames make nine or ten ticks.
    EXPECT_NEAR(FoodsManager::Instance().GetWaveTime(), FoodsManager::FallbackWaveTime - 9, 1);
}

class FoodsQueryTest : public FoodsManagerTest {
protected:
    // Points enter the free list in the order given, which the tie and fallback tests depend on.
    void Place(std::initializer_list<glm::vec3> points) {
        for (const glm::vec3& p : points) {
            FoodsManager::Instance().AddFoodLogic(FoodsLogic::Create(p, CampType::Public, 0));
        }
    }
};

TEST_F(FoodsQueryTest, EmptyListFindsNothing) {
    // The flag starts as true so that the check proves the call cleared it.
    bool found = true;
    EXPECT_EQ(FoodsManager::Instance().GetRandomFoods(found, glm::vec3(1.0f)), glm::vec3(0.0f));
    EXPECT_FALSE(found);
    found = true;
    EXPECT_EQ(FoodsManager::Instance().GetNearFoods(found, glm::vec3(1.0f)), glm::vec3(0.0f));
    EXPECT_FALSE(found);
    found = true;
    EXPECT_EQ(FoodsManager::Instance().GetNearFoods(found, glm::vec3(1.0f), 5.0f), glm::vec3(0.0f));
    EXPECT_FALSE(found);
}

TEST_F(FoodsQueryTest, NearestWinsAndTiesKeepTheFirst) {
    // Three points lie at distance 3 and the farther one is listed first, so the answer must come
    // from comparing distances, with a later equal distance not replacing an earlier one.
    Place({{10, 0, 0}, {3, 0, 0}, {0, 0, 3}, {-3, 0, 0}});
    bool found = false;
    EXPECT_EQ(FoodsManager::Instance().GetNearFoods(found, glm::vec3(0.0f)), glm::vec3(3, 0, 0));
    EXPECT_TRUE(found);
    EXPECT_EQ(FoodsManager::Instance().GetNearFoods(found, glm::vec3(0.0f), 4.0f), glm::vec3(3, 0, 0));
    EXPECT_TRUE(found);
}

TEST_F(FoodsQueryTest, AllFartherThanTheBoundGivesTheFirstListed) {
    // Although 120 is nearer than 150, both lie beyond the search's starting bound and the first
    // entry is returned. With a range the same position comes back but found is false, so callers
    // must check the flag before using the position.
    Place({{150, 0, 0}, {120, 0, 0}});
    bool found = false;
    EXPECT_EQ(FoodsManager::Instance().GetNearFoods(found, glm::vec3(0.0f)), glm::vec3(150, 0, 0));
    EXPECT_TRUE(found);
    EXPECT_EQ(FoodsManager::Instance().GetNearFoods(found, glm::vec3(0.0f), 5.0f), glm::vec3(150, 0, 0));
    EXPECT_FALSE(found) << "nothing within the range of 5";
}

TEST_F(FoodsQueryTest, RandomFoodIsDrawnFromTheWholeList) {
    Place({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    int seen[3] = {0, 0, 0};
    // An even draw gives about 100 hits for each food. The floor of 60 leaves room for chance yet
    // fails if one entry is never or rarely picked.
    for (int i = 0; i < 300; ++i) {
        bool found = false;
        const glm::vec3 p = FoodsManager::Instance().GetRandomFoods(found, glm::vec3(0.0f));
        ASSERT_TRUE(found);
        ++seen[static_cast<int>(p.x) - 1];
    }
    for (int count : seen) {
        EXPECT_GT(count, 60);
    }
}

TEST_F(FoodsQueryTest, RecordsOfHiddenFoodsAreFreedAndLeaveTheList) {
    FoodsEntity* food = ShowFreeFood(glm::vec3(1.0f, 0.0f, 1.0f));
    ASSERT_NE(food, nullptr);
    const int owned = FoodsManager::Instance().OwnedLogicCount();
    // Hiding takes the record off the free list at once, while the record itself is released by
    // the end of the next frame.
    food->HideSelf();
    EXPECT_EQ(FreeCount(), 0);
    Frame();
    EXPECT_EQ(FoodsManager::Instance().OwnedLogicCount(), owned - 1);
}

}  // namespace
}  // namespace arena::testing
