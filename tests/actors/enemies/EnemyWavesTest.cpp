/*
 * Checks how enemy points turn schedule ids into queued soldiers, when those soldiers appear, and
 * when the last death ends the waves. Data runs from Mode().Ids through EnemyProduceManager to the
 * points' ProduceHelper lists, from there into NeedLoadedId, and at last to entities that
 * Soldiers() returns. Some tests step a helper or point by hand to pin exact times, others run
 * whole frames. The manager is a shared singleton, so points have to be handed to
 * CachedAllProduceComponent before it can drive them or find them by index. m_Players.Rechecks
 * shows whether a death was taken as the end of all waves.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EnemyFixture.h"
#include "actors/enemies/ArcherEnemyEntity.h"
#include "actors/enemies/EnemyProduceHelper.h"
#include "actors/enemies/EnemyProduceUIComponent.h"
#include "actors/enemies/MeleeEntity.h"
#include "platform/scene/ComponentRegistry.h"

namespace arena::testing {
namespace {

class EnemyWavesTest : public EnemyFixture {
protected:
    // Deals far more damage than the soldiers in these tests survive; the amount is negative
    // because it is a change in health. Deaths count within the call itself: tests read Soldiers()
    // and Rechecks right afterwards, with no frame in between.
    void KillAll() {
        for (EnemyEntity* soldier : Soldiers()) {
            soldier->DamageReduce(-1000, CampType::Camp1);
        }
    }
};

// Steps the helper for 60 s and notes the queue size whenever it changes. Nothing lets soldiers
// out here, so the size is a running total: 4 at 2 s, then 2 more after each further 10 s, up to
// the 10 given to the constructor. Nearly 28 s follow the last wave, so an eleventh soldier would
// show up as a fifth entry.
TEST_F(EnemyWavesTest, ScheduleQueuesOpeningWaveThenPeriodicWavesTenInAll) {
    EnemyProduceComppnent& point = AddPoint("EnemyPoint1", {0, 0, 0});
    EnemyProduceHelper helper(10, &point);
    struct Queued {
        float Time;
        std::size_t Total;
    };
    std::vector<Queued> seen;
    std::size_t last = 0;
    // Quarter seconds are exact in binary, so the wave times land on whole seconds.
    for (int step = 1; step <= 240; ++step) {
        helper.OnUpdata(0.25f);
        if (point.NeedLoadedId().size() != last) {
            last = point.NeedLoadedId().size();
            seen.push_back({step * 0.25f, last});
        }
    }
    const std::vector<Queued> expected{{2.0f, 4}, {12.0f, 6}, {22.0f, 8}, {32.0f, 10}};
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ(seen[i].Time, expected[i].Time) << i;
        EXPECT_EQ(seen[i].Total, expected[i].Total) << i;
    }
    EXPECT_TRUE(helper.ProduceOver());
    // Wave() counts the three periodic waves at 12, 22 and 32 s and leaves out the opening one.
    EXPECT_EQ(helper.Wave(), 3);
    EXPECT_FLOAT_EQ(helper.GetProduceProgress(), 0.0f);
    for (int id : point.NeedLoadedId()) {
        EXPECT_EQ(id, 1);
    }
}

// Progress is time waited divided by the current period. One second of the 2 s opening delay gives
// 0.5, and after the opening wave 5 of 10 s gives 0.5 again. The three 10 s steps bring the total
// to 37 s, past the last wave at 32 s, so progress falls to 0. A point is over only when its queue
// is empty too, and stepping the helper directly lets nobody out.
TEST_F(EnemyWavesTest, ProgressFollowsThePeriodBeingWaitedFor) {
    EnemyProduceComppnent& point = AddPoint("EnemyPoint1", {0, 0, 0});
    EXPECT_FLOAT_EQ(point.GetProduceEnemy(), 1.0f) << "a point without schedules";
    point.InitProduceId(1);
    ASSERT_EQ(point.ProduceHelper.size(), 1u);
    point.ProduceHelper[0].OnUpdata(1.0f);
    EXPECT_FLOAT_EQ(point.GetProduceEnemy(), 0.5f);
    point.ProduceHelper[0].OnUpdata(1.0f);  // opening wave
    point.ProduceHelper[0].OnUpdata(5.0f);
    EXPECT_FLOAT_EQ(point.GetProduceEnemy(), 0.5f);
    for (int i = 0; i < 3; ++i) {
        point.ProduceHelper[0].OnUpdata(10.0f);
    }
    EXPECT_FLOAT_EQ(point.GetProduceEnemy(), 0.0f) << "after its last wave";
    EXPECT_FALSE(point.ProduceOver()) << "soldiers still queued";
}

// The point lets one queued soldier out at 1 s and another each half second: seven by 4 s, the
// eighth at 4.5 s. Running on to 4.75 s leaves one spare frame for it to appear. Order is kept
// across the two schedules, so the five melee soldiers come before the three archers.
TEST_F(EnemyWavesTest, TwoOpeningWavesInOneFrameComeOutOneEveryHalfSecond) {
    EnemyProduceComppnent& point = AddPoint("EnemyPoint1", {5, 0, 7}, 90.0f);
    Mode().Ids = {2};
    EnemyProduceManager::Instance().CachedAllProduceComponent({&point});
    ASSERT_EQ(point.ProduceHelper.size(), 2u) << "columns 1 and 3, the zero column skipped";

    Run(1.0f, 0.25f);
    EXPECT_EQ(point.NeedLoadedId().size(), 7u) << "8 queued at 1 s, the first let out in the same frame";
    Run(3.0f, 0.25f);
    EXPECT_EQ(Soldiers().size(), 7u) << "at 4 s";
    Run(0.75f, 0.25f);
    const std::vector<EnemyEntity*> soldiers = Soldiers();
    ASSERT_EQ(soldiers.size(), 8u);
    for (std::size_t i = 0; i < soldiers.size(); ++i) {
        if (i < 5) {
            EXPECT_NE(dynamic_cast<MeleeEntity*>(soldiers[i]), nullptr) << i;
        } else {
            EXPECT_NE(dynamic_cast<ArcherEnemyEntity*>(soldiers[i]), nullptr) << i;
        }
    }
    // The soldier takes over the 90 degree yaw given to its point.
    EXPECT_NEAR(soldiers[0]->CachedTransform().EulerAngles().y, 90.0f, 0.01f);
}

// An empty arena is not enough to end the waves; all points must have finished producing as well.
// The first KillAll comes at 5 s while the late point still waits, so Rechecks stays 0. By 32 s
// that point is done too, and the next death raises it to 1.
TEST_F(EnemyWavesTest, LastSoldierDyingWhileAnotherPointWaitsEndsNothing) {
    EnemyProduceComppnent& early = AddPoint("EnemyPoint1", {-10, 0, 0});
    EnemyProduceComppnent& late = AddPoint("EnemyPoint2", {10, 0, 0});
    Mode().Ids = {3, 5};
    EnemyProduceManager::Instance().CachedAllProduceComponent({&early, &late});

    Run(5.0f);
    EXPECT_TRUE(early.ProduceOver());
    EXPECT_FALSE(late.ProduceOver());
    EXPECT_EQ(Soldiers().size(), 3u) << "a schedule without following waves still queues one";
    KillAll();
    EXPECT_TRUE(Soldiers().empty());
    EXPECT_EQ(m_Players.Rechecks, 0);

    Run(27.0f);
    ASSERT_EQ(Soldiers().size(), 1u) << "the late point's second wave";
    EXPECT_TRUE(EnemyProduceManager::Instance().AllProduceOver());
    KillAll();
    EXPECT_EQ(m_Players.Rechecks, 1) << "the last soldier of the last wave";
}

TEST_F(EnemyWavesTest, SoldierStillOnItsWayKeepsTheWavesGoing) {
    EnemyProduceComppnent& point = AddPoint("EnemyPoint1", {0, 0, 0});
    EnemyProduceManager::Instance().CachedAllProduceComponent({&point});
    // Queues two soldiers of id 1; the call without arguments then takes one from the queue and
    // asks for its entity.
    point.ProduceEnemy(1, 2);
    point.ProduceEnemy();
    // A zero-time update completes the pending show without moving any timers.
    m_Entities.Update(0.0f, 0.0f);
    ASSERT_EQ(Soldiers().size(), 1u);
    point.ProduceEnemy();  // queued with the entity manager, not shown yet
    KillAll();
    EXPECT_EQ(m_Players.Rechecks, 0);
    m_Entities.Update(0.0f, 0.0f);
    ASSERT_EQ(Soldiers().size(), 1u);
    KillAll();
    EXPECT_EQ(m_Players.Rechecks, 1);
}

// The id in row 4 does not lead to a soldier. It must not stay in the queue either, since a
// leftover entry would keep ProduceOver() false and the waves could never end.
TEST_F(EnemyWavesTest, RowOfAnotherKindIsDroppedSilently) {
    EnemyProduceComppnent& point = AddPoint("EnemyPoint1", {0, 0, 0});
    Mode().Ids = {4};
    EnemyProduceManager::Instance().CachedAllProduceComponent({&point});
    Run(3.0f);
    EXPECT_TRUE(point.NeedLoadedId().empty());
    EXPECT_TRUE(Soldiers().empty());
    EXPECT_TRUE(point.ProduceOver());
    EXPECT_EQ(m_Entities.EntityCount(), 0);
}

// Points are matched to producer ids by position, so with one id only the first point gets a
// schedule and index 1 is logged as invalid. The others stay cached and can still be found by
// index, while an index below 0 or past the end gives null.
TEST_F(EnemyWavesTest, PointsPastTheLevelsProducerEntriesGetNoWaves) {
    EnemyProduceComppnent& a = AddPoint("EnemyPoint1", {0, 0, 0});
    EnemyProduceComppnent& b = AddPoint("EnemyPoint2", {1, 0, 0});
    EnemyProduceComppnent& c = AddPoint("EnemyPoint3", {2, 0, 0});
    Mode().Ids = {1};
    EnemyProduceManager& manager = EnemyProduceManager::Instance();
    manager.CachedAllProduceComponent({&a, &b, &c});
    EXPECT_EQ(a.ProduceHelper.size(), 1u);
    EXPECT_TRUE(b.ProduceHelper.empty());
    EXPECT_TRUE(c.ProduceHelper.empty());
    EXPECT_TRUE(m_Log.ContainsText("GetEnemyProduceIdAt with invalid index '1'."));
    EXPECT_EQ(manager.GetFllowEnemyComponent(2), &c);
    EXPECT_EQ(manager.GetFllowEnemyComponent(3), nullptr);
    EXPECT_EQ(manager.GetFllowEnemyComponent(-1), nullptr);
}

// With a zero opening delay, progress reads 1 instead of dividing by zero. Three seconds in state
// Loaded produce nobody, and half a second in state Start is then enough for the first soldier.
TEST_F(EnemyWavesTest, NothingRunsOutsideTheStartState) {
    EnemyProduceComppnent& point = AddPoint("EnemyPoint1", {0, 0, 0});
    Mode().Ids = {3};
    EnemyProduceManager::Instance().CachedAllProduceComponent({&point});
    m_Flow.State = GameState::Loaded;
    Run(3.0f);
    EXPECT_TRUE(Soldiers().empty());
    EXPECT_FLOAT_EQ(point.GetProduceEnemy(), 1.0f) << "a zero opening delay counts as waited";
    m_Flow.State = GameState::Start;
    Run(0.5f);
    EXPECT_EQ(Soldiers().size(), 1u);
}

// The soldier stands exactly 10 away from the origin, so a radius of 10 misses it and 10.01 finds
// it.
TEST_F(EnemyWavesTest, RangeQueriesAreStrictAndIgnoreTheCamp) {
    EnemyProduceComppnent& point = AddPoint("EnemyPoint1", {10, 0, 0});
    point.ProduceEnemy(1, 1);
    point.ProduceEnemy();
    m_Entities.Update(0.0f, 0.0f);
    const EnemyProduceManager& manager = EnemyProduceManager::Instance();
    ASSERT_EQ(manager.EnemyEntities.size(), 1u);
    const glm::vec3 origin(0.0f);
    EXPECT_FALSE(manager.CheckRangeHasEnemy(origin, 10.0f));
    EXPECT_TRUE(manager.CheckRangeHasEnemy(origin, 10.01f));
    EXPECT_TRUE(manager.GetRangetHasEnemy(origin, 10.01f, CampType::Camp2));
    EXPECT_EQ(manager.GetRangetEnemy(origin, 10.01f, CampType::Camp2).size(), 1u);
    EXPECT_TRUE(manager.GetRangetEnemy(origin, 10.0f, CampType::Camp1).empty());
}

// One soldier is shown first so that both lists hold something before the clear.
TEST_F(EnemyWavesTest, ClearAllCachedEmptiesBothLists) {
    EnemyProduceComppnent& point = AddPoint("EnemyPoint1", {0, 0, 0});
    EnemyProduceManager& manager = EnemyProduceManager::Instance();
    manager.CachedAllProduceComponent({&point});
    point.ProduceEnemy(1, 1);
    point.ProduceEnemy();
    m_Entities.Update(0.0f, 0.0f);
    manager.ClearAllCached();
    EXPECT_TRUE(manager.ProduceComponents.empty());
    EXPECT_TRUE(manager.EnemyEntities.empty());
}

TEST_F(EnemyWavesTest, DisabledPointDropsItsSchedules) {
    EnemyProduceComppnent& point = AddPoint("EnemyPoint1", {0, 0, 0});
    point.InitProduceId(2);
    ASSERT_EQ(point.ProduceHelper.size(), 2u);
    // Switching the object off is enough to empty the list; no call on the point is needed.
    point.GetGameObject().SetActive(false);
    EXPECT_TRUE(point.ProduceHelper.empty());
}

TEST_F(EnemyWavesTest, ComponentsAreRegisteredByTypeName) {
    platform::ComponentRegistry registry;
    RegisterEnemyComponents(registry);
    RegisterEnemyComponents(registry);  // a second call leaves the names as they are
    EXPECT_NE(dynamic_cast<EnemyProduceComppnent*>(registry.Create("EnemyProduceComppnent").get()), nullptr);
    EXPECT_NE(dynamic_cast<EnemyProduceUIComponent*>(registry.Create("EnemyProduceUIComponent").get()), nullptr);
}

// Init stores the index that OnOpen uses to look up the point, so it has to come first. Only index
// 0 has a cached point here, and the marker for index 1 switches its own object off.
TEST_F(EnemyWavesTest, MarkerWithoutPointIsHiddenAtOpen) {
    EnemyProduceComppnent& point = AddPoint("EnemyPoint1", {0, 0, 0});
    EnemyProduceManager::Instance().CachedAllProduceComponent({&point});
    platform::GameObject& shown = m_Level.CreateGameObject("Marker0");
    auto& first = shown.AddComponent<EnemyProduceUIComponent>();
    first.Init(0);
    first.OnOpen();
    EXPECT_TRUE(shown.ActiveSelf());
    EXPECT_EQ(first.ProduceComp(), &point);
    platform::GameObject& hidden = m_Level.CreateGameObject("Marker1");
    auto& second = hidden.AddComponent<EnemyProduceUIComponent>();
    second.Init(1);
    second.OnOpen();
    EXPECT_FALSE(hidden.ActiveSelf());
}

// The limit on each axis is half the screen, cut to a whole number, less the margin: 1081 gives
// 540 - 50 = 490 and 1920 gives 960 - 50 = 910. Positions are measured from the screen centre, so
// the same limit holds on both sides, and a point inside it comes back unchanged.
TEST(EnemyProduceUIComponentTest, MarkerStaysInsideTheScreen) {
    struct Case {
        glm::vec2 Local;
        glm::vec2 Expected;
    };
    const glm::vec2 screen(1081.0f, 1920.0f);  // odd width: the half is 540
    const Case cases[] = {
        {{0, 0}, {0, 0}},
        {{600, 0}, {490, 0}},
        {{-600, 2000}, {-490, 910}},
        {{489, -909}, {489, -909}},
    };
    for (const Case& c : cases) {
        const glm::vec2 got = EnemyProduceUIComponent::ClampToScreen(c.Local, screen, 50.0f);
        EXPECT_FLOAT_EQ(got.x, c.Expected.x) << c.Local.x;
        EXPECT_FLOAT_EQ(got.y, c.Expected.y) << c.Local.y;
    }
}

}  // namespace
}  // namespace arena::testing
