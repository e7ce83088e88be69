/*
 * Checks the simulated ad helper that UseHelper installs. A video delivers its result after a
 * delay that Scheduler.Update drives, while interstitial and native ads close inside the call that
 * shows them. The ad events are read from AdEvents once Events.Update has run.
 */
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "ads/EditorADHelper.h"

namespace arena::testing {
namespace {

TEST_F(AdsWorld, SimulatorVideoRewardsAfterATenthOfASecond) {
    AD->UseHelper(std::make_unique<EditorADHelper>());
    EXPECT_EQ(AD->helper->Alias(), "Editor");
    std::vector<ADResult> closes;
    ASSERT_TRUE(AD->PlayVideo(ADResultCallbacks([&](const ADResult& r) { closes.push_back(r); }), "Shop"));
    // Real time: a paused game still gets its reward.
    Base.PauseGame();
    // The second argument is the real time step. The first 0.05 s falls short of the 0.1 s delay;
    // with 0.06 s more, 0.11 s have passed and the reward arrives.
    Scheduler.Update(0.0f, 0.05f);
    EXPECT_TRUE(closes.empty());
    Scheduler.Update(0.0f, 0.06f);
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_EQ(closes[0].Code, 0);
    EXPECT_EQ(closes[0].Scene, "Shop");
    Events.Update();
    EXPECT_EQ(AdEvents.size(), 2u);
    EXPECT_EQ(AdEvents[0].Action, KivADAction::RewardReceived);
    EXPECT_EQ(AdEvents[0].Platform, "Editor");
}

TEST_F(AdsWorld, SimulatorSecondVideoReplacesTheFirst) {
    AD->UseHelper(std::make_unique<EditorADHelper>());
    int first = 0;
    int second = 0;
    AD->PlayVideo(ADResultCallbacks([&](const ADResult&) { ++first; }), "A");
    // The first video is still pending here, so a count of 0 after 30 frames means its callback
    // was dropped.
    Scheduler.Update(0.05f, 0.05f);
    AD->PlayVideo(ADResultCallbacks([&](const ADResult&) { ++second; }), "B");
    RunFrames(30);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(AdsWorld, SimulatorInterstitialAndNativeCloseAtOnce) {
    AD->UseHelper(std::make_unique<EditorADHelper>());
    // Starts with a code other than 0, so the check below passes only if the close callback ran.
    ADResult closed(-5, "", -1);
    AD->ShowInterstitial(
        ADResultCallbacks([&](const ADResult&) { ADD_FAILURE(); }, [&](const ADResult& r) { closed = r; }, nullptr),
        "GameInter");
    EXPECT_EQ(closed.Code, 0);
    EXPECT_EQ(closed.Scene, "GameInter");
    int nativeCloses = 0;
    AD->ShowNativeAd(ADResultCallbacks(
                         nullptr, [&](const ADResult& r) { nativeCloses += r.Code == 0; }, nullptr),
                     1);
    EXPECT_EQ(nativeCloses, 1);
    EXPECT_TRUE(AD->IsVideoReady());
    EXPECT_TRUE(AD->IsInterstitialReady());
}

}  // namespace
}  // namespace arena::testing
