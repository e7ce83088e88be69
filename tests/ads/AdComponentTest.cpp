/*
 * Checks what AdComponent does between a caller and the ad helper: which callbacks it passes on,
 * which KivADEvent it fires, what it logs and how it handles sound. A test hands callbacks to
 * PlayVideo, ShowInterstitial or ShowNativeAd, then invokes the ones the helper received, as the
 * network would. Callbacks run at once, while events wait in the pool, so Events.Update must come
 * before AdEvents is compared. Result code 0 is success, and other codes stand for an ad that was
 * not shown or not watched to the end.
 */
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "ads/OrvADHelper.h"

namespace arena::testing {
namespace {

using Seen = std::vector<SeenAdEvent>;

TEST_F(AdsWorld, ComponentStartsWithTheDeviceHelper) {
    EXPECT_EQ(AD->helper->Alias(), "Orv");
    EXPECT_NE(dynamic_cast<OrvADHelper*>(AD->helper.get()), nullptr);
}

TEST_F(AdsWorld, VideoNotReadyFiresFailedShowAndCallsNobody) {
    ScriptedADHelper& helper = UseScriptedHelper();
    helper.VideoReady = false;
    bool called = false;
    // One handler stands in for show, close and click, so a call to whichever of them would be
    // caught. The refusal reaches the caller as the false return value, and listeners as the
    // event.
    const auto any = [&](const ADResult&) { called = true; };
    EXPECT_FALSE(AD->PlayVideo(ADResultCallbacks(any, any, any), "Revive"));
    Events.Update();
    EXPECT_FALSE(called);
    EXPECT_EQ(helper.VideoRequests, 0);
    EXPECT_EQ(AdEvents, (Seen{{KivADType::RewardedVideo, KivADAction::FailedShow, -1, "Revive", "Scripted"}}));
}

TEST_F(AdsWorld, WatchedVideoRewardsThenCloses) {
    ScriptedADHelper& helper = UseScriptedHelper();
    std::vector<std::string> order;
    // The overload with three handlers takes show, close, click; the one with four, used for
    // interstitials below, takes show, fail, close, click. Mixing them up compiles, since the
    // handlers have the same type.
    ADResultCallbacks callbacks([&](const ADResult&) { order.push_back("show"); },
                                [&](const ADResult& r) { order.push_back("close " + std::to_string(r.Code)); },
                                [&](const ADResult&) { order.push_back("click"); });
    ASSERT_TRUE(AD->PlayVideo(callbacks, "Revive"));
    helper.videoCallbacks.onShowCallback(ADResult(0, "", -1));
    helper.videoCallbacks.onClickCallback(ADResult(0, "", -1));
    helper.videoCallbacks.onCloseCallback(ADResult(0, "", -1, "Revive"));
    Events.Update();
    EXPECT_EQ(order, (std::vector<std::string>{"show", "click", "close 0"}));
    // Show and click of a video reach the caller but fire no event. The reward event comes from
    // the close with code 0 and is queued ahead of the Close event.
    EXPECT_EQ(AdEvents, (Seen{{KivADType::RewardedVideo, KivADAction::RewardReceived, 0, "Revive", "Scripted"},
                              {KivADType::RewardedVideo, KivADAction::Close, 0, "Revive", "Scripted"}}));
}

TEST_F(AdsWorld, VideoClosedEarlyFiresOnlyClose) {
    ScriptedADHelper& helper = UseScriptedHelper();
    // The start value is not a code the test sends, so a close that was never forwarded would
    // show. A lone handler passed to ADResultCallbacks is the close one.
    int code = -100;
    ASSERT_TRUE(AD->PlayVideo(ADResultCallbacks([&](const ADResult& r) { code = r.Code; }), "Skin"));
    helper.videoCallbacks.onCloseCallback(ADResult(1, "", -1, "Skin"));
    Events.Update();
    EXPECT_EQ(code, 1);
    EXPECT_EQ(AdEvents, (Seen{{KivADType::RewardedVideo, KivADAction::Close, 1, "Skin", "Scripted"}}));
}

TEST_F(AdsWorld, VideoCloseRestoresTheUsersSoundBeforeTheCaller) {
    ScriptedADHelper& helper = UseScriptedHelper();
    Store->SetBool(AdComponent::MusicMutedKey, true);
    AD->MuteSound(true);
    // The two flags need opposite sound states to become true: the user muted music but not sound.
    // Both start as false, so they also prove that the close handler ran.
    bool soundOnInCallback = false;
    bool musicMutedInCallback = false;
    AD->PlayVideo(ADResultCallbacks([&](const ADResult&) {
                      soundOnInCallback = !Sound.GetSoundGroup("Sound")->Mute;
                      musicMutedInCallback = Sound.GetSoundGroup("Music")->Mute;
                  }),
                  "Revive");
    // The sound groups are restored inside this call, ahead of the caller's handler, so a sound
    // that handler starts is heard if the user allows it.
    helper.videoCallbacks.onCloseCallback(ADResult(0, "", -1));
    EXPECT_TRUE(soundOnInCallback);
    EXPECT_TRUE(musicMutedInCallback);
}

TEST_F(AdsWorld, MuteSoundSilencesAllAndRestoresEachFromSettings) {
    Store->SetBool(AdComponent::SoundMutedKey, true);
    AD->MuteSound(true);
    for (const char* group : {"Music", "Sound", "UISound"}) {
        EXPECT_TRUE(Sound.GetSoundGroup(group)->Mute) << group;
    }
    // Unmuting is not a plain reversal. Each group returns to its stored setting, so Sound stays
    // silent while Music and UISound come back.
    AD->MuteSound(false);
    EXPECT_FALSE(Sound.GetSoundGroup("Music")->Mute);
    EXPECT_TRUE(Sound.GetSoundGroup("Sound")->Mute);
    EXPECT_FALSE(Sound.GetSoundGroup("UISound")->Mute);
}

TEST_F(AdsWorld, InterstitialLogsForwardsAndFiresButNeverForwardsFailure) {
    ScriptedADHelper& helper = UseScriptedHelper();
    std::vector<std::string> calls;
    ADResultCallbacks callbacks(
        [&](const ADResult&) { calls.push_back("show"); }, [&](const ADResult&) { calls.push_back("fail"); },
        [&](const ADResult&) { calls.push_back("close"); }, [&](const ADResult&) { calls.push_back("click"); });
    AD->ShowInterstitial(callbacks, "BackHomeInter");
    // The caller did supply a fail handler, yet the helper gets an empty one. Code that waits for
    // an interstitial to end cannot count on hearing of a failure.
    EXPECT_FALSE(helper.interstitialCallbacks.onFailCallback);
    EXPECT_EQ(helper.currentInterstitialTag, "BackHomeInter");
    helper.interstitialCallbacks.onShowCallback(ADResult(0, "", -1, "BackHomeInter"));
    helper.interstitialCallbacks.onClickCallback(ADResult(0, "", -1, "BackHomeInter"));
    helper.interstitialCallbacks.onCloseCallback(ADResult(0, "", -1, "BackHomeInter"));
    Events.Update();
    EXPECT_EQ(calls, (std::vector<std::string>{"show", "click", "close"}));
    EXPECT_EQ(AdEvents, (Seen{{KivADType::Interstitial, KivADAction::Show, 0, "BackHomeInter", "Scripted"},
                              {KivADType::Interstitial, KivADAction::Clicked, 0, "BackHomeInter", "Scripted"},
                              {KivADType::Interstitial, KivADAction::Close, 0, "BackHomeInter", "Scripted"}}));
    EXPECT_EQ(Logs.Count("ShowInterstitial=====show"), 1);
    EXPECT_EQ(Logs.Count("ShowInterstitial=====click"), 1);
    EXPECT_EQ(Logs.Count("ShowInterstitial=====close"), 1);
}

TEST_F(AdsWorld, NativeAdReportsAsInterstitialWithAnEmptyScene) {
    ScriptedADHelper& helper = UseScriptedHelper();
    int received = 0;
    // The overload with five handlers puts the two receive handlers last. The first three are null
    // here, so the component must log and fire for show, click and close without calling the
    // caller.
    ADResultCallbacks callbacks(
        nullptr, nullptr, nullptr, [&](const ADResult&) { ++received; }, [&](const ADResult&) { ++received; });
    AD->ShowNativeAd(callbacks, 2);
    EXPECT_EQ(helper.currentAdsPos, 2);
    const ADResult ok(0, "", -1);
    helper.nativeCallbacks.onReceiveSuccessCallback(ok);
    helper.nativeCallbacks.onReceiveFailedCallback(ok);
    helper.nativeCallbacks.onShowCallback(ok);
    helper.nativeCallbacks.onClickCallback(ok);
    helper.nativeCallbacks.onCloseCallback(ok);
    Events.Update();
    // Both receive results are forwarded and logged, but neither fires an event, which leaves
    // three events for five callbacks.
    EXPECT_EQ(received, 2);
    EXPECT_EQ(AdEvents, (Seen{{KivADType::Interstitial, KivADAction::Show, 0, "", "Scripted"},
                              {KivADType::Interstitial, KivADAction::Clicked, 0, "", "Scripted"},
                              {KivADType::Interstitial, KivADAction::Close, 0, "", "Scripted"}}));
    for (const char* text : {"NativeAd=====receivesuccess", "NativeAd=====receivefail", "NativeAd=====show",
                             "NativeAd=====click", "NativeAd=====close"}) {
        EXPECT_EQ(Logs.Count(text), 1) << text;
    }
}

TEST_F(AdsWorld, EventsCarryNoPlatformWithoutAnAdHelper) {
    // An event takes its platform name from the helper's alias when it is created, so Create has
    // to cope with a component that holds no helper.
    GameEntry::AD->helper.reset();
    auto e = KivADEvent::Create(KivADType::Banner, KivADAction::Show, std::nullopt, "x");
    EXPECT_EQ(e->SDKPlatform, "");
    e->Clear();
    EXPECT_EQ(e->Type, KivADType::Undefined);
    EXPECT_FALSE(e->Result.has_value());
}

}  // namespace
}  // namespace arena::testing
