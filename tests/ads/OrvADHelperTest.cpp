/*
 * Checks how OrvADHelper turns SDK messages into results, callbacks and game events. A payload is
 * parsed to a code, the message kind picks one callback from the stored bundle of its ad type, and
 * for some kinds an ad event is fired as well. Some tests call OnAdsCallBack directly, while
 * others send JSON through OrvSDKManager and so need Init to have subscribed the helper. Video
 * results take a path of their own, with a subscription that lasts for one result.
 */
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "ads/OrvADHelper.h"
#include "sdk/EAdsCallBack.h"

namespace arena::testing {
namespace {

using OrvSDK::EAdsCallBack;

struct ParseCase {
    const char* Payload;
    int Code;
};

// Code 0 is the watched video, so unreadable input must never end up as 0. "0x" is the telling
// case: a parser that stops at the first bad character would read 0 and grant a reward, so
// trailing text has to give 1. Surrounding blanks and a plus sign are accepted, and a number too
// big for the code also gives 1.
TEST(OrvADHelperParseData, PayloadsGiveTheirCode) {
    const ParseCase cases[] = {
        {"", 1},
        {"0", 0},
        {"1", 1},
        {"-1", -1},
        {" 2 ", 2},
        {"+3", 3},
        // Not a number: never a watched video.
        {"abc", 1},
        {"0x", 1},
        {"99999999999", 1},
        {"-", 1},
        {" ", 1},
    };
    platform::LogCapture logs;
    for (const ParseCase& c : cases) {
        const ADResult r = OrvADHelper::ParseData(c.Payload, "Revive");
        EXPECT_EQ(r.Code, c.Code) << "payload '" << c.Payload << "'";
        EXPECT_EQ(r.Scene, "Revive");
        EXPECT_EQ(r.Tag, -1);
        EXPECT_EQ(r.Msg, "");
    }
    // Falling back to 1 is not silent: the log quotes the payload that could not be read.
    EXPECT_TRUE(logs.ContainsText("Ad result code 'abc' is not a number"));
}

// Each ad message kind: the event the helper fires, the stored callback it calls, the line it logs.
struct KindCase {
    EAdsCallBack Kind;
    KivADType Type;  // Undefined: no event
    KivADAction Action;
    // Together with Callback this forms the expected entry, for example "splash" and "show" give
    // "splash.show".
    const char* Bundle;    // "splash", "banner", "interstitial", "native" or "" for none
    const char* Callback;  // "show", "close", "click", "rsuccess", "rfail"
    const char* LogText;
};

class OrvADHelperCallBacks : public AdsWorld {
protected:
    // Builds a bundle whose five callbacks each note their own name, in the constructor's order:
    // show, close, click, receive success, receive failure. A callback wired to the wrong slot
    // therefore shows up by name.
    ADResultCallbacks Recording(const std::string& bundle) {
        const auto rec = [this, bundle](const char* which) {
            // Everything is captured by value because the bundle outlives this call; copying the
            // pointer in which is enough, as it points to a string literal.
            return [this, bundle, which](const ADResult& r) {
                Calls.push_back(bundle + "." + which);
                Results.push_back(r);
            };
        };
        return ADResultCallbacks(rec("show"), rec("close"), rec("click"), rec("rsuccess"), rec("rfail"));
    }

    std::vector<std::string> Calls;
    // Filled in step with Calls, so the same index gives the result that belongs to a call.
    std::vector<ADResult> Results;
};

TEST_F(OrvADHelperCallBacks, EveryKindReachesItsEventAndCallback) {
    const KindCase cases[] = {
        {EAdsCallBack::onSplashShowCallback, KivADType::Splash, KivADAction::Show, "splash", "show", nullptr},
        {EAdsCallBack::onSplashCloseCallback, KivADType::Splash, KivADAction::Close, "splash", "close", nullptr},
        {EAdsCallBack::onSplashClickCallback, KivADType::Splash, KivADAction::Clicked, "splash", "click", nullptr},
        {EAdsCallBack::onBannerShowCallback, KivADType::Banner, KivADAction::Show, "banner", "show", nullptr},
        {EAdsCallBack::onBannerCloseCallback, KivADType::Banner, KivADAction::Close, "banner", "close", nullptr},
        {EAdsCallBack::onBannerClickCallback, KivADType::Banner, KivADAction::Clicked, "banner", "click", nullptr},
        {EAdsCallBack::onInterstitialShowCallback, KivADType::Undefined, KivADAction::Undefined, "interstitial", "show",
         nullptr},
        {EAdsCallBack::onInterstitialCloseCallback, KivADType::Undefined, KivADAction::Undefined, "interstitial",
         "close", nullptr},
        {EAdsCallBack::onInterstitialClickCallback, KivADType::Undefined, KivADAction::Undefined, "interstitial",
         "click", nullptr},
        {EAdsCallBack::onReceiveNativeAdSuccessCallback, KivADType::Native, KivADAction::ReceiveSuccess, "native",
         "rsuccess", "信息流加载成功1"},
        {EAdsCallBack::onReceiveNativeAdFailedCallback, KivADType::Native, KivADAction::ReceiveFailed, "native",
         "rfail", "信息流加载失败1"},
        {EAdsCallBack::onShowNativeAdCallback, KivADType::Native, KivADAction::Show, "native", "show", "信息流展示1"},
        {EAdsCallBack::onClickNativeAdCallback, KivADType::Native, KivADAction::Clicked, "native", "click",
         "信息流点击1"},
        {EAdsCallBack::onNativeAdCloseCallback, KivADType::Native, KivADAction::Close, "native", "close",
         "信息流关闭1"},
        {EAdsCallBack::onNativeAdVisibleCallback, KivADType::Undefined, KivADAction::Undefined, "", "", nullptr},
    };
    // The cast is unchecked and holds only while the component's helper really is an OrvADHelper;
    // it is needed to reach the stored bundles.
    OrvADHelper& helper = *static_cast<OrvADHelper*>(AD->helper.get());
    helper.splashCallbacks = Recording("splash");
    helper.bannerCallbacks = Recording("banner");
    helper.interstitialCallbacks = Recording("interstitial");
    helper.nativeCallbacks = Recording("native");
    // Only interstitial results carry this tag as their scene; the other bundles must get an empty
    // one, which the Scene check below tells apart.
    helper.currentInterstitialTag = "HomeBtnInter";

    for (const KindCase& c : cases) {
        SCOPED_TRACE(OrvSDK::EAdsCallBackName(c.Kind));
        Calls.clear();
        Results.clear();
        AdEvents.clear();
        Logs.Clear();
        helper.OnAdsCallBack("0", c.Kind);
        // Runs the event queue before AdEvents is read, so that events waiting for delivery are
        // counted for this kind and don't spill into the next one.
        Events.Update();

        if (std::string(c.Bundle).empty()) {
            EXPECT_TRUE(Calls.empty());
        } else {
            // Comparing the whole list also proves that no second callback, from this bundle or
            // another, was called.
            ASSERT_EQ(Calls, std::vector<std::string>{std::string(c.Bundle) + "." + c.Callback});
            EXPECT_EQ(Results[0].Code, 0);
            const bool interstitial = std::string(c.Bundle) == "interstitial";
            EXPECT_EQ(Results[0].Scene, interstitial ? "HomeBtnInter" : "");
        }
        if (c.Type == KivADType::Undefined) {
            // Interstitial messages reach their callbacks but must fire no ad event.
            EXPECT_TRUE(AdEvents.empty());
        } else {
            EXPECT_EQ(AdEvents, (std::vector<SeenAdEvent>{{c.Type, c.Action, 0, "", "Orv"}}));
        }
        if (c.LogText != nullptr) {
            EXPECT_EQ(Logs.Count(c.LogText), 1);
        }
    }
}

TEST_F(OrvADHelperCallBacks, MissingBundlesAreSkippedSilently) {
    OrvADHelper& helper = *static_cast<OrvADHelper*>(AD->helper.get());
    // No bundle has been stored here, so each kind runs into empty callbacks, yet the events still
    // have to go out.
    for (int kind = 0; kind < OrvSDK::EAdsCallBackCount; ++kind) {
        helper.OnAdsCallBack("0", static_cast<EAdsCallBack>(kind));
    }
    // A value outside the enum must pass without a crash and without an event, or the count below
    // would be off.
    helper.OnAdsCallBack("0", static_cast<EAdsCallBack>(99));
    Events.Update();
    EXPECT_EQ(AdEvents.size(), 11u);  // splash 3, banner 3, native 5
}

TEST_F(OrvADHelperCallBacks, SDKMessagesReachTheHelperOnceInitialised) {
    UseDesktopSDK();
    AD->Init();
    AD->helper->splashCallbacks = Recording("splash");
    // The code arrives as a string inside JSON and goes through the same parsing as a bare
    // payload, which is why "3" below ends as the number 3.
    OrvSDK::OrvSDKManager::Instance().SendMessage("onSplashCloseCallback", R"({"code":"0"})");
    // A second Init must not subscribe twice.
    AD->Init();
    OrvSDK::OrvSDKManager::Instance().SendMessage("onSplashShowCallback", R"({"code":"3"})");
    // With a double subscription the second message would add "splash.show" twice.
    EXPECT_EQ(Calls, (std::vector<std::string>{"splash.close", "splash.show"}));
    EXPECT_EQ(Results[1].Code, 3);
}

TEST_F(OrvADHelperCallBacks, VideoResultClosesOnceWithTheRequestTag) {
    UseDesktopSDK();
    AD->Init();
    OrvADHelper& helper = *static_cast<OrvADHelper*>(AD->helper.get());
    int closes = 0;
    ADResult last;
    // The second request replaces the first bundle outright, so the first caller is never told;
    // being called at all fails the test.
    const ADResultCallbacks first([&](const ADResult&) { ADD_FAILURE() << "replaced bundle called"; });
    const ADResultCallbacks second([&](const ADResult& r) {
        ++closes;
        last = r;
    });
    // ShowVideo returns false both times, yet the request is kept and the helper waits. A caller
    // can't take false to mean that no result will follow.
    EXPECT_FALSE(helper.ShowVideo(first, "Revive"));
    EXPECT_FALSE(helper.ShowVideo(second, "DoubleReward"));
    EXPECT_TRUE(helper.IsWaitingForVideo());

    OrvSDK::OrvSDKManager::Instance().SendMessage("onVideoRewardedCallback", R"({"code":"0"})");
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(last.Code, 0);
    // The scene comes from the latest request, not from the message, which carries only the code.
    EXPECT_EQ(last.Scene, "DoubleReward");
    EXPECT_FALSE(helper.IsWaitingForVideo());

    // The subscription went with the result: a stray message reaches nobody.
    OrvSDK::OrvSDKManager::Instance().SendMessage("onVideoRewardedCallback", R"({"code":"0"})");
    EXPECT_EQ(closes, 1);
}

TEST_F(OrvADHelperCallBacks, OperationsWithoutTheSDKAreLoggedNotFatal) {
    // A helper of its own with no SDK set up behind it: each operation has to log and return, and
    // the queries and ShowVideo have to answer false.
    OrvADHelper helper;
    helper.Init();
    EXPECT_FALSE(helper.IsVideoReady());
    EXPECT_FALSE(helper.IsInterstitialReady());
    helper.ShowInterstitial({}, "x");
    helper.ShowBanner(ADBannerPlace::Bottom, {}, "x");
    EXPECT_FALSE(helper.ShowVideo({}, "x"));
    EXPECT_TRUE(Logs.ContainsText("AdsManager is not initialised"));
}

}  // namespace
}  // namespace arena::testing
