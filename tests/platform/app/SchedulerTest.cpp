/*
 * Feeds a Scheduler scaled and real frame times by hand and checks when delayed steps run, and how
 * they are cancelled singly or by owner. Owners are plain addresses used as keys, so a local int
 * is enough.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/Scheduler.h"

TEST(Scheduler, RunsOnTheFirstUpdateThatReachesTheDelay) {
    platform::Scheduler s;
    int owner = 0;
    int runs = 0;
    s.Delay(&owner, 0.5f, [&] { ++runs; });
    s.Update(0.2f, 0.2f);
    s.Update(0.2f, 0.2f);
    EXPECT_EQ(runs, 0);
    // The sum goes from 0.4 to 0.6 s and passes 0.5; the step then runs once and is dropped.
    s.Update(0.2f, 0.2f);
    EXPECT_EQ(runs, 1);
    s.Update(1.0f, 1.0f);
    EXPECT_EQ(runs, 1);
}

TEST(Scheduler, ZeroDelayWaitsForTheNextUpdateAndChainsDoNotRunInTheSameUpdate) {
    platform::Scheduler s;
    std::vector<std::string> order;
    s.Delay(nullptr, 0.0f, [&] {
        order.push_back("a");
        // Added during an update, so it waits for the next one; otherwise a chain that keeps
        // re-adding itself would never let the update end.
        s.Delay(nullptr, 0.0f, [&] { order.push_back("b"); });
    });
    EXPECT_TRUE(order.empty());
    s.Update(0.016f, 0.016f);
    EXPECT_EQ(order, std::vector<std::string>{"a"});
    s.Update(0.016f, 0.016f);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
}

TEST(Scheduler, CancelAndStopAllOfAnOwner) {
    platform::Scheduler s;
    int a = 0, b = 0;
    int ranA = 0, ranB = 0;
    auto h = s.Delay(&a, 1.0f, [&] { ++ranA; });
    s.Delay(&a, 1.0f, [&] { ++ranA; });
    s.Delay(&b, 1.0f, [&] { ++ranB; });
    EXPECT_TRUE(s.Cancel(h));
    EXPECT_FALSE(s.Cancel(h));
    // One of the two steps of this owner was cancelled before, so only one is left to stop.
    EXPECT_EQ(s.StopAll(&a), 1);
    s.Update(2.0f, 2.0f);
    EXPECT_EQ(ranA, 0);
    EXPECT_EQ(ranB, 1);
    EXPECT_EQ(s.PendingCount(), 0);
}

TEST(Scheduler, RealTimeStepsIgnoreGameSpeed) {
    platform::Scheduler s;
    int scaled = 0, real = 0;
    s.Delay(nullptr, 1.0f, [&] { ++scaled; });
    s.Delay(
        nullptr, 1.0f, [&] { ++real; }, true);
    // The first argument is scaled time, the second real time; only the step added with true
    // counts the latter.
    s.Update(0.0f, 1.0f);  // game paused
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
}

TEST(Scheduler, AStepMayStopItsOwnerSiblings) {
    platform::Scheduler s;
    int owner = 0;
    int ran = 0;
    // Both steps are due in the same update, so the stop must also reach a step already picked to
    // run.
    s.Delay(&owner, 0.0f, [&] { s.StopAll(&owner); });
    s.Delay(&owner, 0.0f, [&] { ++ran; });
    s.Update(0.1f, 0.1f);
    EXPECT_EQ(ran, 0);
}
