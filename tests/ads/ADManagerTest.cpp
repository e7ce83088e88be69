/*
 * Drives ADManager through simulated match time and checks when it asks for interstitials, what it
 * logs and when it pauses the game. StartWithChannel selects the A/B group, where channels 0 and 1
 * stand for group A, 2 for B and 7 for C. Play then advances the clock, and a ScriptedADHelper
 * records each request without showing an ad. The tests answer for the network by invoking the
 * callbacks that the helper kept. GameShowInterCount, AdIntervalAdd and the progress flags last
 * for a match, until ClearAllCached resets them.
 */
#include <gtest/gtest.h>

#include <string>

#include "AdsFixture.h"
#include "ads/ADManager.h"
#include "ads/AdTipsEvent.h"
#include "analytics/ABTestHelper.h"
#include "core/TimeManager.h"

namespace arena::testing {
namespace {

// Quarter seconds add up exactly, so every test second is one tick of the pacing.
constexpr float kFrame = 0.25f;

class ADManagerWorld : public AdsWorld {
protected:
    // The interstitial group comes the way the game gets it: through the SDK's A/B channel.
    ADManager& StartWithChannel(int channel) {
        // The order counts. The plug-in must carry the channel before the SDK is initialised, and
        // ABTestHelper must have cached it before ADManager is asked for, because tests read
        // AdInterval as soon as this returns.
        OrvSDK::DesktopSDKSettings settings = OrvSDK::DesktopSDKSettings::Instant();
        settings.ABChannelId = channel;
        UseDesktopSDK(settings);
        ABTestHelper::Instance().CachedABTestData();
        // The ad component owns the helper; this pointer is good until that helper is replaced or
        // the component is destroyed.
        Helper = &UseScriptedHelper();
        Events.Subscribe<AdTipsEvent>(
            [this](const void*, AdTipsEvent& e) { Tips.emplace_back(e.TotalTime, e.CurTime); });
        // Connected as the composition connects them.
        GameEntry::AdPacing = &ADManager::Instance();
        GameEntry::AbSettings = &ABTestHelper::Instance();
        return ADManager::Instance();
    }

    // Match seconds with the timer and the pacing in the main loop's order: delayed steps, then managers.
    void Play(float seconds, const std::function<void(float)>& perFrame = nullptr) {
        // A remainder shorter than a frame is dropped. Play(60) runs 60 / 0.25 = 240 frames.
        const int frames = static_cast<int>(seconds / kFrame);
        for (int i = 0; i < frames; ++i) {
            Now += kFrame;
            Scheduler.Update(kFrame, kFrame);
            TimeManager::Instance().Update(kFrame);
            ADManager::Instance().Update(kFrame);
            if (perFrame) {
                perFrame(Now);
            }
            // Queued events are delivered within the frame that fired them, after perFrame, so
            // Tips is complete when Play returns.
            Events.Update();
            // Stamps each new request with the current time, which keeps ShowTimes parallel to
            // InterstitialTags. A request made by a delayed step gets the time of the frame in
            // which that step ran.
            while (ShowTimes.size() < Helper->InterstitialTags.size()) {
                ShowTimes.push_back(Now);
            }
        }
    }

    ScriptedADHelper* Helper = nullptr;
    std::vector<std::pair<int, int>> Tips;
    std::vector<float> ShowTimes;
    float Now = 0.0f;
};

TEST_F(ADManagerWorld, GroupBShowsEveryThirtySecondsWithACountdown) {
    ADManager& manager = StartWithChannel(2);
    EXPECT_EQ(manager.AdInterval, 30);
    TimeManager::Instance().InitGameTotalTime(180);
    Play(60.0f);
    ASSERT_EQ(Tips.size(), 60u);
    for (int i = 0; i < 60; ++i) {
        // The countdown runs from 1 to 30 and starts over: tip 0 is (30, 1), tip 29 is (30, 30)
        // and tip 30 is (30, 1) again. The ads come at the two full counts.
        EXPECT_EQ(Tips[i], std::make_pair(30, i % 30 + 1)) << i;
    }
    EXPECT_EQ(Helper->InterstitialTags, (std::vector<std::string>{"GameInter", "GameInter"}));
    EXPECT_EQ(ShowTimes, (std::vector<float>{30.0f, 60.0f}));
    EXPECT_EQ(Logs.Count("GA NewDesignEvent   :InsertShowB3"), 2);
}

TEST_F(ADManagerWorld, FirstLevelGetsNoTimedInterstitials) {
    // The user record is replaced before the manager starts. In 70 seconds group B would otherwise
    // have reached its interval twice.
    SetUser(0);
    StartWithChannel(2);
    TimeManager::Instance().InitGameTotalTime(180);
    Play(70.0f);
    EXPECT_TRUE(Tips.empty());
    EXPECT_TRUE(Helper->InterstitialTags.empty());
}

TEST_F(ADManagerWorld, GroupCHasNoTimerAndNoCountdown) {
    ADManager& manager = StartWithChannel(7);
    EXPECT_EQ(manager.AdInterval, 0);
    TimeManager::Instance().InitGameTotalTime(180);
    Play(120.0f);
    EXPECT_TRUE(Tips.empty());
    EXPECT_TRUE(Helper->InterstitialTags.empty());
}

TEST_F(ADManagerWorld, PacingStandsStillOutsideTheMatch) {
    StartWithChannel(2);
    Flow.State = GameState::Finish;
    // 200 updates of 0.25 are 50 seconds, well past group B's 30, so an advance of the counter
    // outside the match would show. Update is called directly to move the pacing alone.
    for (int i = 0; i < 200; ++i) {
        ADManager::Instance().Update(kFrame);
    }
    Events.Update();
    EXPECT_TRUE(Tips.empty());
    EXPECT_EQ(ADManager::Instance().AdIntervalAdd, 0);
}

TEST_F(ADManagerWorld, GroupAShowsTwoInMatchInterstitialsEachASecondAfterItsTrigger) {
    ADManager& manager = StartWithChannel(0);
    TimeManager::Instance().InitGameTotalTime(180);
    std::vector<float> triggers;
    // A dinosaur levels up every three seconds of the match.
    Play(150.0f, [&](float now) {
        // Twelve frames of 0.25 make three seconds. A drop in GameShowInterCount is the sign that
        // the trigger was accepted, since the request itself follows later.
        if (static_cast<int>(now / kFrame) % 12 == 0) {
            const int before = manager.GameShowInterCount;
            manager.ShowGameInter();
            if (manager.GameShowInterCount < before) {
                triggers.push_back(now);
            }
        }
    });
    EXPECT_TRUE(Tips.empty());
    ASSERT_EQ(triggers.size(), 2u);
    ASSERT_EQ(ShowTimes.size(), 2u);
    // Triggers are tried at multiples of three, so these windows admit just 51 and 102. The
    // matching requests are then expected at 52 and 103.
    EXPECT_GE(triggers[0], 50.0f);
    EXPECT_LT(triggers[0], 54.0f);
    EXPECT_GE(triggers[1], 100.0f);
    EXPECT_LT(triggers[1], 104.0f);
    for (int i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(ShowTimes[i] - triggers[i], 1.0f);
    }
    EXPECT_EQ(Logs.Count("Game Inter"), 2);
    EXPECT_TRUE(manager.IsTime35);
}

TEST_F(ADManagerWorld, InMatchInterstitialPausesOnlyOnAShownAd) {
    ADManager& manager = StartWithChannel(2);
    TimeManager::Instance().InitGameTotalTime(180);
    Play(30.0f);
    ASSERT_EQ(Helper->InterstitialTags.size(), 1u);
    // This names the helper's own member rather than a copy, so a further interstitial request
    // would change what it refers to.
    const ADResultCallbacks& shown = Helper->interstitialCallbacks;

    // Result code 1 means the ad was not shown: the game must keep running, because no close would
    // follow to resume it. Code 0 pauses and logs the completed show, and the close resumes.
    shown.onShowCallback(ADResult(1, "", -1, "GameInter"));
    EXPECT_FALSE(Base.IsGamePaused());
    shown.onShowCallback(ADResult(0, "", -1, "GameInter"));
    EXPECT_TRUE(Base.IsGamePaused());
    EXPECT_EQ(Logs.Count("GA NewDesignEvent   :InsertShowCompleteB3"), 1);
    shown.onCloseCallback(ADResult(0, "", -1, "GameInter"));
    EXPECT_FALSE(Base.IsGamePaused());
    EXPECT_EQ(manager.AdIntervalAdd, 0);
}

struct HomeButtonCase {
    bool LevelUp2;
    bool Time35;
    int MatchSeconds;
    int InterCount;
    bool Shown;
};

TEST_F(ADManagerWorld, GroupAHomeButtonInterstitialNeedsProgress) {
    // Both flags are required. With them set, a count of 0 is accepted at 40 and 50 seconds but
    // refused at 60, where a count of 1 makes the request pass again.
    const HomeButtonCase cases[] = {
        {true, true, 40, 0, true},    {true, true, 50, 0, true},   {true, true, 60, 0, false},
        {true, true, 60, 1, true},    {false, true, 40, 1, false}, {true, false, 40, 1, false},
        {false, false, 10, 2, false},
    };
    ADManager& manager = StartWithChannel(1);
    for (const HomeButtonCase& c : cases) {
        SCOPED_TRACE(c.MatchSeconds);
        TimeManager::Instance().InitGameTotalTime(180);
        for (int s = 0; s < c.MatchSeconds; ++s) {
            TimeManager::Instance().Update(1.0f);
        }
        ASSERT_EQ(TimeManager::Instance().GetCurGameTime(), c.MatchSeconds);
        // The row's values are written after the clock has run, so nothing done during the ticks
        // can overwrite them. Clearing the tags makes the size below count this row alone.
        manager.IsLevelUp2 = c.LevelUp2;
        manager.IsTime35 = c.Time35;
        manager.GameShowInterCount = c.InterCount;
        Helper->InterstitialTags.clear();
        manager.ShowGameHomeBtnClickInter();
        EXPECT_EQ(Helper->InterstitialTags.size(), c.Shown ? 1u : 0u);
    }
}

class HomeButtonByGroup : public ADManagerWorld, public ::testing::WithParamInterface<int> {};

// No match is started and no progress flag is set here, so the request does not depend on what
// group A's button needs.
TEST_P(HomeButtonByGroup, GroupsBAndCAlwaysShowTheHomeButtonInterstitial) {
    ADManager& manager = StartWithChannel(GetParam());
    manager.ShowGameHomeBtnClickInter();
    ASSERT_EQ(Helper->InterstitialTags, (std::vector<std::string>{"HomeBtnInter"}));
    EXPECT_EQ(Logs.Count("HomeBtnClick Inter"), 1);
    Helper->interstitialCallbacks.onShowCallback(ADResult(0, "", -1, "HomeBtnInter"));
    EXPECT_EQ(Logs.Count("GA NewDesignEvent   :BackHomeInsertComplete3"), 1);
    // The in-match trigger belongs to group A only.
    manager.GameShowInterCount = 1;
    manager.ShowGameInter();
    EXPECT_EQ(manager.GameShowInterCount, 1);
}

INSTANTIATE_TEST_SUITE_P(Channels, HomeButtonByGroup, ::testing::Values(2, 7),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Channel" + std::to_string(info.param);
                         });

TEST_F(ADManagerWorld, LeavingAFinishedMatchReportsByResult) {
    ADManager& manager = StartWithChannel(0);
    // A tie is reported under the same Fail events as a loss.
    manager.BackHomeAdInter(GameFinish::Tied);
    EXPECT_EQ(Logs.Count("GA NewDesignEvent   :FailInsertShow3"), 1);
    EXPECT_EQ(Logs.Count("BackHome Inter"), 1);
    Helper->interstitialCallbacks.onShowCallback(ADResult(0, "", -1));
    EXPECT_EQ(Logs.Count("GA NewDesignEvent   :FailInsertComplete3"), 1);

    // The next match's end.
    manager.ClearAllCached();
    manager.BackHomeAdInter(GameFinish::Success);
    Helper->interstitialCallbacks.onShowCallback(ADResult(2, "", -1));
    EXPECT_EQ(Logs.Count("GA NewDesignEvent   :SuccessInsertShow3"), 1);
    EXPECT_EQ(Logs.Count("GA NewDesignEvent   :SuccessInsertComplete3"), 0);
}

// The level mode's finish asks when a level reward is pending, and the result form's button asks again.
TEST_F(ADManagerWorld, OneMatchEndShowsAtMostOneBackHomeInterstitial) {
    ADManager& manager = StartWithChannel(0);
    // The first call takes the match's one request. Later calls neither ask nor log, even with a
    // different result, until ClearAllCached lifts the block.
    manager.BackHomeAdInter(GameFinish::Fail);
    manager.BackHomeAdInter(GameFinish::Fail);
    manager.BackHomeAdInter(GameFinish::Tied);
    EXPECT_EQ(Logs.Count("BackHome Inter"), 1);
    EXPECT_EQ(Logs.Count("GA NewDesignEvent   :FailInsertShow3"), 1);
    EXPECT_TRUE(manager.BackHomeInterAsked());

    manager.ClearAllCached();
    EXPECT_FALSE(manager.BackHomeInterAsked());
    manager.BackHomeAdInter(GameFinish::Fail);
    EXPECT_EQ(Logs.Count("BackHome Inter"), 2);
}

TEST_F(ADManagerWorld, ClearAllCachedZeroesTheMatchAndRereadsTheInterval) {
    ADManager& manager = StartWithChannel(2);
    // Fields get values that differ from their reset state, so a field that was skipped would be
    // noticed. AdInterval goes back to 30, the value of channel 2, and not to zero.
    manager.GameShowInterCount = 2;
    manager.IsLevelUp2 = true;
    manager.IsTime35 = true;
    manager.AdIntervalAdd = 12;
    manager.adAddOnceTime = 0.5f;
    manager.AdInterval = 5;
    manager.ClearAllCached();
    EXPECT_EQ(manager.GameShowInterCount, 0);
    EXPECT_FALSE(manager.IsLevelUp2);
    EXPECT_FALSE(manager.IsTime35);
    EXPECT_EQ(manager.AdIntervalAdd, 0);
    EXPECT_EQ(manager.adAddOnceTime, 0.0f);
    EXPECT_EQ(manager.AdInterval, 30);
}

TEST_F(ADManagerWorld, AnswersAsTheTimersPacing) {
    ADManager& manager = StartWithChannel(0);
    // Despite its name, the call leaves the count at 2 here. It is made through GameEntry, which
    // is the route the match timer takes.
    GameEntry::AdPacing->ReduceShowInterCount(2);
    EXPECT_EQ(manager.GameShowInterCount, 2);
}

}  // namespace
}  // namespace arena::testing
