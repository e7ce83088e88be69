/*
 * Drives the match timer with hand-fed frame lengths and reads the outcome from fakes for the game
 * flow, the ad pacing and the debug keys. The fixture hooks the fakes into GameEntry, then a test
 * sets the match length with InitGameTotalTime and calls Update. Played time moves in whole
 * seconds and only while the fake flow is in Start, so a test pauses the timer by changing that
 * state. The timer is a singleton shared by the tests, which is why each one sets the length
 * first.
 */
#include <gtest/gtest.h>

#include "CoreFakes.h"
#include "core/GameSetting.h"
#include "core/TimeManager.h"

namespace arena {
namespace {

using testing::CleanWorld;
using testing::FakeAdPacing;
using testing::FakeDebugKeys;
using testing::FakeGameFlow;

class TimeManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameEntry::GameFlow = &flow;
        GameEntry::AdPacing = &ads;
        GameEntry::DebugKeys = &noKeys;
    }

    // Quarter-second frames add up exactly, so each second is one tick.
    void PlaySeconds(int seconds) {
        // Four frames of 0.25 make one second, so 20 seconds are 80 updates.
        for (int frame = 0; frame < seconds * 4; ++frame) {
            timer.Update(0.25f);
        }
    }

    // Declared first, so it is built before the fakes and before the timer reference is taken, and
    // destroyed after them.
    CleanWorld world;
    FakeGameFlow flow;
    FakeAdPacing ads;
    FakeDebugKeys noKeys;
    TimeManager& timer = TimeManager::Instance();
};

TEST_F(TimeManagerTest, SixtySecondLevelEndsTiedAtTheSixtiethSecond) {
    timer.InitGameTotalTime(60);
    int frames = 0;
    // The frame limit only keeps a timer that never finishes from hanging the test; the tie is due
    // at frame 240, which is 60 * 4.
    while (flow.Finishes.empty() && frames < 60 * 70) {
        timer.Update(0.25f);
        ++frames;
    }
    ASSERT_EQ(flow.Finishes, (std::vector<GameFinish>{GameFinish::Tied}));
    EXPECT_EQ(frames, 240);
    EXPECT_EQ(timer.GetCurGameTime(), 60);
    EXPECT_EQ(timer.GetSurplusTime(), 0);
    // Finish leaves Start: the timer stands still afterwards.
    PlaySeconds(5);
    EXPECT_EQ(timer.GetCurGameTime(), 60);
    EXPECT_EQ(flow.Finishes.size(), 1u);
}

TEST_F(TimeManagerTest, AdPacingAtThirtyFiftyAndHundredSeconds) {
    timer.InitGameTotalTime(200);
    for (int second = 1; second <= 120; ++second) {
        timer.Update(1.0f);
        EXPECT_EQ(timer.GetCurGameTime(), second);
        EXPECT_EQ(ads.IsTime35, second >= 30) << "at " << second;
        // One reduction comes at second 50 and another at 100. The length of 200 keeps the match
        // from ending inside the 120 seconds played.
        const std::size_t expected = second >= 100 ? 2u : (second >= 50 ? 1u : 0u);
        EXPECT_EQ(ads.Reductions.size(), expected) << "at " << second;
    }
    EXPECT_EQ(ads.Reductions, (std::vector<int>{1, 1}));
    EXPECT_TRUE(flow.Finishes.empty());
}

TEST_F(TimeManagerTest, SixtySecondLevelReducesOnceAtFiftyNeverAtHundred) {
    timer.InitGameTotalTime(60);
    for (int second = 1; second <= 49; ++second) {
        timer.Update(1.0f);
    }
    EXPECT_TRUE(ads.Reductions.empty());
    timer.Update(1.0f);
    EXPECT_EQ(ads.Reductions.size(), 1u);
    // The match ends at second 60 and the timer stops, so the mark at 100 is not reached.
    PlaySeconds(60);
    EXPECT_EQ(ads.Reductions.size(), 1u);
}

TEST_F(TimeManagerTest, LongFramesAdvanceOneSecondAndDropTheRemainder) {
    timer.InitGameTotalTime(100);
    struct Case {
        float Frame;
        int Expected;
    };
    // A frame adds at most one second: 2.5 gives 1 and loses the other 1.5. Then 0.4 + 0.6 reaches
    // the next second, 10.0 adds one more, and 0.999 falls just short until 0.001 completes it.
    const Case cases[] = {{2.5f, 1}, {0.4f, 1}, {0.6f, 2}, {10.0f, 3}, {0.999f, 3}, {0.001f, 4}};
    for (const Case& c : cases) {
        timer.Update(c.Frame);
        EXPECT_EQ(timer.GetCurGameTime(), c.Expected) << "after a frame of " << c.Frame;
    }
}

TEST_F(TimeManagerTest, CountsOnlyInStart) {
    timer.InitGameTotalTime(5);
    for (GameState state : {GameState::None, GameState::Init, GameState::HomeLoad, GameState::Loading,
                            GameState::Loaded, GameState::Finish, GameState::Shutdown}) {
        flow.State = state;
        // Had these seven frames counted, they would have passed the length of 5 and finished the
        // match.
        timer.Update(3.0f);
        EXPECT_EQ(timer.GetCurGameTime(), 0);
    }
    EXPECT_TRUE(flow.Finishes.empty());
}

TEST_F(TimeManagerTest, ReviveOfferPausesTheTimer) {
    timer.InitGameTotalTime(60);
    PlaySeconds(20);
    EXPECT_EQ(timer.GetCurGameTime(), 20);
    flow.State = GameState::Finish;  // the revive form is open
    PlaySeconds(30);
    EXPECT_EQ(timer.GetCurGameTime(), 20);
    flow.State = GameState::Start;  // revived
    timer.Update(1.0f);
    EXPECT_EQ(timer.GetCurGameTime(), 21);
    EXPECT_TRUE(flow.Finishes.empty());
}

TEST_F(TimeManagerTest, InitRestartsTheMatchAndItsAdCounters) {
    timer.InitGameTotalTime(200);
    PlaySeconds(70);
    timer.Update(0.9f);  // a fraction left over
    EXPECT_EQ(ads.Reductions.size(), 1u);

    timer.InitGameTotalTime(200);
    EXPECT_EQ(timer.GetCurGameTime(), 0);
    EXPECT_EQ(timer.GetSurplusTime(), 200);
    // A carried fraction would give 0.9 + 0.5 = 1.4 and tick at once.
    timer.Update(0.5f);
    EXPECT_EQ(timer.GetCurGameTime(), 0) << "the last match's fraction must not carry over";
    for (int second = 1; second <= 50; ++second) {
        timer.Update(1.0f);
    }
    EXPECT_EQ(ads.Reductions.size(), 2u) << "the first counter fires again in the next match";
}

TEST_F(TimeManagerTest, ClearAllCachedZeroesThePlayedTimeOnly) {
    timer.InitGameTotalTime(90);
    PlaySeconds(10);
    timer.ClearAllCached();
    EXPECT_EQ(timer.GetCurGameTime(), 0);
    EXPECT_EQ(timer.GetSurplusTime(), 90);
}

class TimeManagerDebugKeyTest : public TimeManagerTest {
protected:
    void SetUp() override {
        // The base must run first, because it installs the fake without keys that the next line
        // replaces.
        TimeManagerTest::SetUp();
        GameEntry::DebugKeys = &keys;
        GameSettingSo setting;
        setting.DebugModel = true;
        // Woken here, so the asset on disk is not read.
        owned = std::make_unique<GameSetting>(setting);
        owned->Awake();
        timer.InitGameTotalTime(60);
    }
    FakeDebugKeys keys;
    std::unique_ptr<GameSetting> owned;
};

TEST_F(TimeManagerDebugKeyTest, TEndsTheMatchAsATieInDebugMode) {
    timer.Update(0.1f);
    EXPECT_TRUE(flow.Finishes.empty());
    keys.Down.insert('T');
    timer.Update(0.1f);
    EXPECT_EQ(flow.Finishes, (std::vector<GameFinish>{GameFinish::Tied}));
}

TEST_F(TimeManagerDebugKeyTest, TDoesNothingOutsideDebugModeOrOutsideStart) {
    keys.Down.insert('T');
    // The key stays down throughout, so each condition is tested alone: first debug mode off in
    // Start, then debug mode on outside Start.
    owned->SetIsDebug(false);
    timer.Update(0.1f);
    EXPECT_TRUE(flow.Finishes.empty());

    owned->SetIsDebug(true);
    flow.State = GameState::Loaded;
    timer.Update(0.1f);
    EXPECT_TRUE(flow.Finishes.empty());
}

TEST_F(TimeManagerDebugKeyTest, TOnTheTimeOutFrameFinishesOnce) {
    // A length of 1 makes the time-out and the key fall in the same update, yet only one finish
    // may be reported.
    timer.InitGameTotalTime(1);
    keys.Down.insert('T');
    timer.Update(1.0f);
    EXPECT_EQ(flow.Finishes, (std::vector<GameFinish>{GameFinish::Tied}));
}

}  // namespace
}  // namespace arena
