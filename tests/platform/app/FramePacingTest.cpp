/*
 * Checks the frame pacer against a simulated clock, so the results don't depend on real time.
 * RunFrames plays the part of the game loop: it moves the clock on by a frame's work, calls
 * FrameDone, and then notes the time, which includes any wait the pacer asked for through
 * SleepUntil. The tests judge the pacer by those end times and by the clock's count of sleeps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/app/FramePacing.h"

namespace {

using platform::FramePacing;

// Time moves only by the frames' own work and by the pacer's waits.
class FakeClock : public platform::IPacingClock {
public:
    double Now() override { return now; }
    void SleepUntil(double seconds) override {
        // Counts the call even when the target has already passed, so a test can tell "did not ask
        // to wait" from "asked for a wait of no length".
        ++sleeps;
        if (seconds > now) {
            now = seconds;
        }
    }
    double now = 100.0;
    int sleeps = 0;
};

// Runs frames that each take the given work seconds and returns when each one ended.
std::vector<double> RunFrames(FramePacing& pacing, FakeClock& clock, const std::vector<double>& work) {
    std::vector<double> ends;
    for (double seconds : work) {
        clock.now += seconds;
        pacing.FrameDone();
        ends.push_back(clock.now);
    }
    return ends;
}

TEST(FramePacingTest, TheCapSetsHowManyQuickFramesFitInASecond) {
    struct Case {
        int Cap;
        double FramesPerSecond;  // expected over a run of quick frames
    };
    // Zero and negative caps mean no cap: frames of 4 ms then run at 1 / 0.004 = 250 a second.
    for (const Case c : {Case{30, 30.0}, Case{60, 60.0}, Case{0, 1.0 / 0.004}, Case{-5, 1.0 / 0.004}}) {
        SCOPED_TRACE(c.Cap);
        FakeClock clock;
        FramePacing pacing(clock, nullptr, false);
        pacing.SetFrameCap(c.Cap);
        const std::vector<double> ends = RunFrames(pacing, clock, std::vector<double>(121, 0.004));
        // 121 end times bound 120 intervals. Measuring from the first end leaves out the first
        // frame, which isn't held.
        const double rate = 120.0 / (ends.back() - ends.front());
        EXPECT_NEAR(rate, c.FramesPerSecond, c.FramesPerSecond * 0.001);
    }
}

TEST(FramePacingTest, QuickFramesKeepASteadyBeatAndTheFirstFrameDoesNotWait) {
    FakeClock clock;
    FramePacing pacing(clock, nullptr, false);
    pacing.SetFrameCap(60);
    // Each amount of work is below the share of 1/60 s (about 0.0167), so the waits alone must
    // even out the beat.
    const std::vector<double> ends = RunFrames(pacing, clock, {0.002, 0.010, 0.001, 0.015, 0.003});
    EXPECT_DOUBLE_EQ(ends[0], 100.002);
    for (std::size_t i = 1; i < ends.size(); ++i) {
        EXPECT_NEAR(ends[i] - ends[i - 1], 1.0 / 60.0, 1e-9) << "frame " << i;
    }
}

TEST(FramePacingTest, AFrameLateByMoreThanItsShareStartsANewBeatInsteadOfRushingTheNextFrames) {
    FakeClock clock;
    FramePacing pacing(clock, nullptr, false);
    pacing.SetFrameCap(30);
    RunFrames(pacing, clock, {0.001, 0.001});
    // The two quick frames have set a beat by now; the count so far is the base for the check
    // below.
    const int sleepsBefore = clock.sleeps;
    const std::vector<double> ends = RunFrames(pacing, clock, {0.200, 0.001, 0.001});
    // The long frame is not waited on; the ones after it keep the full share from its end.
    EXPECT_EQ(clock.sleeps, sleepsBefore + 2);
    EXPECT_NEAR(ends[1] - ends[0], 1.0 / 30.0, 1e-9);
    EXPECT_NEAR(ends[2] - ends[1], 1.0 / 30.0, 1e-9);
}

TEST(FramePacingTest, FramesSlowerThanTheCapAreNeverHeldBack) {
    FakeClock clock;
    FramePacing pacing(clock, nullptr, false);
    pacing.SetFrameCap(60);
    // 25 ms of work is more than the 16.7 ms share, so no frame has time left to wait out.
    RunFrames(pacing, clock, std::vector<double>(10, 0.025));
    EXPECT_EQ(clock.sleeps, 0);
}

TEST(FramePacingTest, ACapAboveTheLimitIsHeldToIt) {
    FakeClock clock;
    FramePacing pacing(clock, nullptr, false);
    pacing.SetFrameCap(1000000);
    EXPECT_EQ(pacing.FrameCap(), FramePacing::MaxFrameCap);
}

TEST(FramePacingTest, VsyncGoesToTheDisplayAndARefusalKeepsTheOldState) {
    FakeClock clock;
    std::vector<bool> asked;
    bool accept = true;
    FramePacing pacing(
        clock,
        [&](bool on) {
            asked.push_back(on);
            return accept;
        },
        true);
    EXPECT_TRUE(pacing.Vsync());
    EXPECT_TRUE(pacing.SetVsync(false));
    EXPECT_FALSE(pacing.Vsync());
    accept = false;
    EXPECT_FALSE(pacing.SetVsync(true));
    EXPECT_FALSE(pacing.Vsync());
    // Two requests in all: the starting state given to the constructor isn't sent to the display.
    EXPECT_EQ(asked, (std::vector<bool>{false, true}));
}

}  // namespace
