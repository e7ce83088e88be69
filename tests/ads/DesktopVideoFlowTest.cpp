#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "sdk/TimeModule.h"

namespace arena::testing {
namespace {

// The whole way a rewarded video takes on a desktop: ad component, device helper, SDK layer, simulated plug-in,
// its JSON message back through the SDK object's handler, and the caller's close callback.
class DesktopVideoFlow : public AdsWorld {
protected:
    void StartSDK() {
        // The phone's full ads: a splash first and five-second videos.
        OrvSDK::DesktopSDKSettings settings;
        settings.Ads = OrvSDK::AdsMode::Full;
        UseDesktopSDK(settings);
        AD->Init();
        AD->ShowSplash({}, "Launch");
        // The splash covers the first seconds; the first video loads meanwhile.
        RunFrames(60 * 3);
        ASSERT_FALSE(Plugin->Overlay().IsShowing());
    }

    void Play(const std::string& scene) {
        // Readiness is checked apart from playing, so a video that did not load is told from one
        // that was refused.
        ASSERT_TRUE(AD->IsVideoReady());
        ASSERT_TRUE(AD->PlayVideo(ADResultCallbacks([this](const ADResult& r) { Closes.push_back(r); }), scene));
    }

    std::vector<ADResult> Closes;
};

TEST_F(DesktopVideoFlow, WatchedVideoReachesTheCallerWithCodeZero) {
    StartSDK();
    Play("Revive");
    EXPECT_TRUE(OrvSDK::TimeModule::IsLookVideo);
    EXPECT_EQ(Plugin->Overlay().Kind, OrvSDK::DesktopAdKind::RewardedVideo);
    RunFrames(60 * 4);
    EXPECT_TRUE(Closes.empty()) << "the video plays for five seconds";
    RunFrames(60 * 2);

    ASSERT_EQ(Closes.size(), 1u);
    EXPECT_EQ(Closes[0].Code, 0);
    EXPECT_EQ(Closes[0].Scene, "Revive");
    EXPECT_FALSE(OrvSDK::TimeModule::IsLookVideo);
    EXPECT_TRUE(Logs.ContainsText("get callback data: "));
    const std::vector<SeenAdEvent> videoEvents = [this] {
        std::vector<SeenAdEvent> out;
        for (const SeenAdEvent& e : AdEvents) {
            if (e.Type == KivADType::RewardedVideo) {
                out.push_back(e);
            }
        }
        return out;
    }();
    EXPECT_EQ(videoEvents,
              (std::vector<SeenAdEvent>{{KivADType::RewardedVideo, KivADAction::RewardReceived, 0, "Revive", "Orv"},
                                        {KivADType::RewardedVideo, KivADAction::Close, 0, "Revive", "Orv"}}));
    // The splash's own messages went the same way.
    EXPECT_NE(
        std::find(AdEvents.begin(), AdEvents.end(), SeenAdEvent{KivADType::Splash, KivADAction::Close, 0, "", "Orv"}),
        AdEvents.end());
}

TEST_F(DesktopVideoFlow, VideoClosedByThePlayerGivesNoReward) {
    StartSDK();
    Play("Skin");
    RunFrames(60);
    Plugin->CloseShowingAd();
    RunFrames(2);
    ASSERT_EQ(Closes.size(), 1u);
    EXPECT_EQ(Closes[0].Code, 1);
    for (const SeenAdEvent& e : AdEvents) {
        EXPECT_NE(e.Action, KivADAction::RewardReceived);
    }
}

TEST_F(DesktopVideoFlow, NoVideoBeforeTheSDKStarts) {
    UseDesktopSDK(OrvSDK::DesktopSDKSettings{});
    AD->Init();
    EXPECT_FALSE(AD->PlayVideo(ADResultCallbacks([this](const ADResult& r) { Closes.push_back(r); }), "Shop"));
    RunFrames(10);
    EXPECT_TRUE(Closes.empty());
}

TEST_F(DesktopVideoFlow, InterstitialShowsAndClosesThroughTheSDK) {
    StartSDK();
    std::vector<std::string> calls;
    AD->ShowInterstitial(ADResultCallbacks([&](const ADResult& r) { calls.push_back("show " + r.Scene); },
                                           [&](const ADResult& r) { calls.push_back("close " + r.Scene); }, nullptr),
                         "BackHomeInter");
    RunFrames(60 * 4);
    EXPECT_EQ(calls, (std::vector<std::string>{"show BackHomeInter", "close BackHomeInter"}));
}

}  // namespace
}  // namespace arena::testing
