/*
 * Runs the desktop plug-in behind the real managers and checks the answers that come back, from ad
 * shows and payments to its settings. A test calls a manager, the plug-in queues its reply on
 * Scheduler, and Advance runs the frames that deliver it, so a callback is checked after an
 * Advance and not right after the call. Ad messages collect in Events, while PlayVideo hands the
 * video's code to the test. Start must have run before a manager is used, and the managers are
 * reset before the plug-in goes. The settings tests need no plug-in.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/app/Scheduler.h"
#include "platform/base/Log.h"
#include "sdk/DesktopSDKPlugin.h"
#include "sdk/OrvSDKManager.h"
#include "sdk/TimeModule.h"

namespace OrvSDK::testing {
namespace {

using platform::LogLevel;

constexpr float kFrame = 1.0f / 60.0f;

// The simulated plug-in behind the real managers: every answer travels the message path the device uses.
class DesktopSDKPluginTest : public ::testing::Test {
protected:
    // Most of these are about the phone's full ads, which a desktop plays when asked to.
    void SetUp() override { Start(FullAds()); }

    static DesktopSDKSettings FullAds() {
        DesktopSDKSettings settings;
        settings.Ads = AdsMode::Full;
        return settings;
    }
    // The managers were given a plain pointer to Plugin, so they are reset here, while the members
    // still exist.
    void TearDown() override { OrvSDKManager::Reset(); }

    // Tests call this again to swap settings. The old managers go first, as they point at the
    // plug-in about to be replaced; the bridge is set before Initialize brings the managers back;
    // the callback comes last because Ads() follows a pointer that is null after Reset. Events is
    // not emptied, so a test that restarts midway clears it itself.
    void Start(DesktopSDKSettings settings) {
        OrvSDKManager::Reset();
        Plugin = std::make_unique<DesktopSDKPlugin>(Scheduler, std::move(settings));
        OrvSDKManager::Instance().SetJavaBridge(Plugin.get());
        OrvSDKInitializer::Initialize();
        Ads().AddAdsCallBack([this](const std::string& code, EAdsCallBack kind) {
            Events.push_back(std::string(EAdsCallBackName(kind)) + " " + code);
        });
    }

    // Game frames at 60 per second; the game may be paused, ads still play on.
    void Advance(float seconds, float timeScale = 1.0f) {
        for (float t = 0.0f; t < seconds; t += kFrame) {
            // The first value is game time and the second real time. With timeScale 0 only the
            // second moves, which is what a paused game looks like to the plug-in.
            Scheduler.Update(kFrame * timeScale, kFrame);
        }
    }

    // The way the game's ad layer asks for a rewarded video: one subscription per request, dropped on the result,
    // the payload read as an integer code and handed to the caller's close callback.
    void PlayVideo(std::function<void(int code)> onClose) {
        // The handler needs its own id, which exists only after AddVideoPlayOver returns. Both
        // sides share one heap value: the lambda copies the pointer and sees the id written
        // afterwards, where a copied number would stay 0.
        auto id = std::make_shared<AdsManager::HandlerId>(0);
        *id = Ads().AddVideoPlayOver([this, id, onClose](const std::string& payload) {
            Ads().RemoveVideoPlayOver(*id);
            // Code 0 is the only one the tests take as a reward; an empty payload counts as 1, so
            // a missing code gives none. std::stoi throws on text that does not start with a
            // number.
            onClose(payload.empty() ? 1 : std::stoi(payload));
        });
        Ads().ShowVideoAds();
    }

    // Splash is left out so that no overlay is in the way, and the wait outlasts the load time,
    // after which interstitial and video are ready.
    void StartAds() {
        Ads().InitAdsSdk(false, true, true, true, true);
        Advance(Plugin->Settings().AdLoadSeconds + 0.1f);
    }

    AdsManager& Ads() { return *AdsManager::Instance(); }
    AppUserManager& User() { return *AppUserManager::Instance(); }
    IAPManager& IAP() { return *IAPManager::Instance(); }

    platform::LogCapture Logs;
    platform::Scheduler Scheduler;
    // Declared after Scheduler and so destroyed before it: the plug-in withdraws its pending work
    // from the scheduler when it goes.
    std::unique_ptr<DesktopSDKPlugin> Plugin;
    std::vector<std::string> Events;
};

TEST_F(DesktopSDKPluginTest, RewardedVideoReachesTheCallersCloseCallbackWithCodeZero) {
    Ads().InitAdsSdk(false, true, true, true, true);
    EXPECT_FALSE(Ads().IsVideoReady()) << "ads take a while to load";
    Advance(1.1f);
    ASSERT_TRUE(Ads().IsVideoReady());

    std::vector<int> closed;
    PlayVideo([&](int code) { closed.push_back(code); });
    EXPECT_TRUE(TimeModule::IsLookVideo);
    EXPECT_EQ(Plugin->Overlay().Kind, DesktopAdKind::RewardedVideo);
    EXPECT_FLOAT_EQ(Plugin->Overlay().TotalSeconds, 5.0f);
    EXPECT_FALSE(Ads().IsVideoReady()) << "the shown video is used up";

    // The scale of 0 stops game time only. 2.05 seconds into the 5 second video the overlay must
    // read 3 left and not 2.95, so the countdown drops by whole seconds.
    Advance(2.05f, 0.0f);  // the match is paused under the ad
    EXPECT_TRUE(closed.empty());
    EXPECT_FLOAT_EQ(Plugin->Overlay().SecondsLeft, 3.0f);

    // Makes 5.25 seconds in all, just past the end, yet too soon for the next video, which needs
    // about a second to load after the show.
    Advance(3.2f, 0.0f);
    EXPECT_EQ(closed, std::vector<int>{0});
    EXPECT_FALSE(Plugin->Overlay().IsShowing());
    EXPECT_FALSE(TimeModule::IsLookVideo);
    EXPECT_TRUE(Logs.ContainsText(R"(get callback data: {"code":"0"})")) << "answered through the message";
    EXPECT_EQ(Ads().IsVideoReady(), false);
    Advance(1.1f);
    EXPECT_TRUE(Ads().IsVideoReady()) << "the next video loads after the show";
}

// Goes through three ways to miss the reward: nothing loaded, closed by hand and closed with the
// back key. The list closed grows across them, so each part checks the next element. Only a code
// other than 0 is asked for, as 0 alone pays out.
TEST_F(DesktopSDKPluginTest, VideoClosedEarlyOrNotReadyGivesNoReward) {
    std::vector<int> closed;
    PlayVideo([&](int code) { closed.push_back(code); });
    Advance(0.2f);
    ASSERT_EQ(closed.size(), 1u) << "no video loaded yet";
    EXPECT_NE(closed[0], 0);

    StartAds();
    PlayVideo([&](int code) { closed.push_back(code); });
    Advance(1.0f);
    Plugin->CloseShowingAd();
    Advance(kFrame * 2);
    ASSERT_EQ(closed.size(), 2u);
    EXPECT_NE(closed[1], 0);

    // The back key closes a showing ad the same way, and is not passed on as a back press.
    Advance(1.1f);
    int backPresses = 0;
    Ads().AddBackPressed([&](const std::string&) { ++backPresses; });
    PlayVideo([&](int code) { closed.push_back(code); });
    Ads().OnBackPressed();
    Advance(kFrame * 2);
    ASSERT_EQ(closed.size(), 3u);
    EXPECT_NE(closed[2], 0);
    EXPECT_EQ(backPresses, 0);
    // No ad is left on screen, so the same key is now reported as a back press.
    Ads().OnBackPressed();
    Advance(kFrame * 2);
    EXPECT_EQ(backPresses, 1);
}

TEST_F(DesktopSDKPluginTest, InstantSettingsFinishWithinAFewFramesOfGameTime) {
    Start(DesktopSDKSettings::Instant());
    Ads().InitAdsSdk(true, true, true, true, true);
    EXPECT_TRUE(Events.empty()) << "never answered inside the call";
    Scheduler.Update(kFrame, kFrame);
    Scheduler.Update(kFrame, kFrame);
    EXPECT_TRUE(Ads().IsVideoReady());
    EXPECT_TRUE(Ads().IsInterstitialReady());

    std::vector<int> closed;
    PlayVideo([&](int code) { closed.push_back(code); });
    for (int frame = 0; frame < 4 && closed.empty(); ++frame) {
        Scheduler.Update(kFrame, kFrame);
    }
    EXPECT_EQ(closed, std::vector<int>{0});

    // Only frames move the ads on: a zero-second interstitial still opens and closes on later frames.
    Events.clear();
    Ads().ShowInters();
    EXPECT_TRUE(Plugin->Overlay().IsShowing());
    EXPECT_TRUE(Events.empty());
    for (int frame = 0; frame < 4; ++frame) {
        Scheduler.Update(kFrame, kFrame);
    }
    EXPECT_EQ(Events, (std::vector<std::string>{"onInterstitialShowCallback 0", "onInterstitialCloseCallback 0"}));
    EXPECT_FALSE(Plugin->Overlay().IsShowing());
}

TEST_F(DesktopSDKPluginTest, InterstitialSendsShowThenCloseAndTakesClicks) {
    StartAds();
    ASSERT_TRUE(Ads().IsInterstitialReady());
    Ads().ShowInters("level_end");
    EXPECT_EQ(Plugin->Overlay().Kind, DesktopAdKind::Interstitial);
    EXPECT_EQ(Plugin->Overlay().SlotId, "level_end");
    Advance(0.1f);
    // A click is reported and leaves the ad up. The waits before and after it add up to 3.3
    // seconds, past the ad's 3 second length, and only then does the close arrive.
    Plugin->ClickShowingAd();
    Advance(0.1f);
    EXPECT_EQ(Events, (std::vector<std::string>{"onInterstitialShowCallback 0", "onInterstitialClickCallback 0"}));
    Advance(3.1f);
    EXPECT_EQ(Events.back(), "onInterstitialCloseCallback 0");
    EXPECT_FALSE(Plugin->Overlay().IsShowing());

    // Not loaded again yet: the show is refused without a message, as the device does.
    Events.clear();
    Ads().ShowInters();
    Advance(0.5f);
    EXPECT_TRUE(Events.empty());
    Advance(1.0f);
    Ads().ShowInters();
    Plugin->CloseShowingAd();
    Advance(0.1f);
    EXPECT_EQ(Events, (std::vector<std::string>{"onInterstitialShowCallback 0", "onInterstitialCloseCallback 0"}));
}

// The interstitial takes the screen first, so the video request is turned down with -1. The
// refusal must undo the watching flag and keep the loaded video, while the interstitial runs on to
// its own end.
TEST_F(DesktopSDKPluginTest, OneFullScreenAdAtATime) {
    StartAds();
    Ads().ShowInters();
    std::vector<int> closed;
    PlayVideo([&](int code) { closed.push_back(code); });
    EXPECT_EQ(Plugin->Overlay().Kind, DesktopAdKind::Interstitial);
    Advance(0.2f);
    EXPECT_EQ(closed, std::vector<int>{-1}) << "the refused request is answered as not ready";
    EXPECT_FALSE(TimeModule::IsLookVideo);
    EXPECT_TRUE(Ads().IsVideoReady()) << "and its video was not used";
    Advance(3.0f);
    EXPECT_EQ(Events.back(), "onInterstitialCloseCallback 0");
}

TEST_F(DesktopSDKPluginTest, BannersAndNativeAdsSendTheirShowAndCloseMessages) {
    StartAds();
    Ads().ShowBanner(2);
    Advance(0.2f);
    EXPECT_TRUE(Plugin->IsBannerVisible());
    EXPECT_EQ(Plugin->BannerPos(), 2);
    Ads().HideBanner();
    Ads().HideBanner();  // already hidden: nothing more
    Ads().ShowNativeAd(1);
    Advance(0.2f);
    Ads().RemoveNativeAd();
    Advance(0.1f);
    EXPECT_EQ(Events, (std::vector<std::string>{"onBannerShowCallback 0", "onBannerCloseCallback 0",
                                                "onReceiveNativeAdSuccessCallback 0", "onShowNativeAdCallback 0",
                                                "onNativeAdCloseCallback 0"}));
    EXPECT_FALSE(Plugin->IsBannerVisible());
    EXPECT_FALSE(Plugin->IsNativeAdVisible());
}

TEST_F(DesktopSDKPluginTest, SplashShowsAtStartAndClosesItself) {
    Ads().InitAdsSdk(true, false, false, false, false);
    EXPECT_EQ(Plugin->Overlay().Kind, DesktopAdKind::Splash);
    // Covers the splash and also the load time of about a second, so the missing video below comes
    // from its flag being false and not from waiting too little.
    Advance(2.2f);
    EXPECT_EQ(Events, (std::vector<std::string>{"onSplashShowCallback 0", "onSplashCloseCallback 0"}));
    EXPECT_FALSE(Ads().IsVideoReady()) << "videos were not asked for";
}

TEST_F(DesktopSDKPluginTest, AnswersComeFromTheSettings) {
    DesktopSDKSettings settings;
    settings.AppChannel = "OPPO_cn";
    settings.GameBanhao = "ISBN 978-7";
    settings.ABChannelId = 2;
    settings.LocationInEea = true;
    settings.UnderAgeLimitLevel = 3;
    settings.OrganicInstall = 0;
    settings.OnlineParams["inter_gap"] = "45";
    Start(settings);
    EXPECT_EQ(Ads().GetAppChannel(), "OPPO_cn");
    EXPECT_EQ(Ads().GetGameBanhao(), "ISBN 978-7");
    EXPECT_EQ(User().GetABChannelId(), 2);
    EXPECT_TRUE(User().IsLocationInEea());
    EXPECT_EQ(User().GetUnderAgeLimitLevelStatic(), 3);
    EXPECT_EQ(User().GetOrganicInstall(), 0);
    EXPECT_EQ(User().GetOnlineParamByKey("inter_gap"), "45");
    EXPECT_EQ(User().GetOnlineParamByKey("missing"), "");
    EXPECT_EQ(User().CheckSensitiveWord("名字"), "名字");
    // Settings changed while running answer from then on.
    Plugin->Settings().ABChannelId = 1;
    EXPECT_EQ(User().GetABChannelId(), 1);
}

TEST_F(DesktopSDKPluginTest, PurchasesAndOrdersAnswerThroughThePaymentMessages) {
    std::vector<std::string> results;
    IAP().AddOnPurchaseSucceed(
        [&](const std::string& o, const std::string& p) { results.push_back("ok " + o + " " + p); });
    IAP().AddOnPurchaseFailed(
        [&](const std::string& m, const std::string& p) { results.push_back("no " + m + " " + p); });
    IAP().AddNotifyResultSucceed([&] { results.push_back("notified"); });
    IAP().AddOnFailedOrderCallBack([&](const std::string& json) { results.push_back("orders " + json); });

    IAP().BuyProduct("gold100", "");
    Advance(0.2f);
    // The first purchase is answered by now, so turning PurchasesSucceed off touches only the
    // second one. The three requests up to the next wait are answered in the order they were made.
    IAP().NotifyProductResult("desktop-1");
    Plugin->Settings().PurchasesSucceed = false;
    IAP().BuyProduct("gold100", "");
    IAP().GetFailedOrders();
    Advance(0.2f);
    EXPECT_EQ(results, (std::vector<std::string>{"ok desktop-1 gold100", "notified", "no purchase declined gold100",
                                                 R"(orders {"code":1,"FailedOrderList":[]})"}));
}

TEST_F(DesktopSDKPluginTest, LoginAnswersWithTheUserInfo) {
    std::string info;
    User().AddLoginSuccessCallback([&](const std::string& data) { info = data; });
    User().Login();
    Advance(0.2f);
    EXPECT_EQ(info, Plugin->Settings().LoginUserInfo);
    EXPECT_EQ(User().GetLoginUserInfo(), info);
}

// Goes through 17 ads, 21 user and 3 purchase operations, 41 in all, each recorded as one call. A
// name or signature the plug-in does not know would be logged as an error, so the log is what
// proves each lookup.
TEST_F(DesktopSDKPluginTest, EveryBridgeOperationFindsItsMethod) {
    AdsManager& ads = Ads();
    AppUserManager& user = User();
    ads.InitAdsSdk(false, false, false, false, false);
    ads.OnBackPressed();
    ads.GetAppChannel();
    ads.GetGameBanhao();
    ads.JumpToPrivacyPolicyView();
    ads.JumpToUserAgreementView();
    ads.ShowBanner(1);
    ads.HideBanner();
    ads.ShowInters();
    ads.ShowInters("slot");
    ads.SetTimeInterval(30);
    ads.ShowVideoAds();
    ads.IsVideoReady();
    ads.IsInterstitialReady();
    ads.ShowNativeAd();
    ads.ShowNativeAd(2);
    ads.RemoveNativeAd();
    user.Login();
    user.SwitchLogin();
    user.GetLoginUserInfo();
    user.OverrideUserInfo();
    user.IsLocationInEea();
    user.ShowGDPRDialogInGame();
    user.JumpLeisureSubject();
    user.CheckSensitiveWord("w");
    user.GetOnlineParamByKey("k");
    user.GoEvaluate();
    user.GoFeedBack();
    user.GetOrganicInstall();
    user.GetABChannelId();
    user.OnEvent("e", "l", 1);
    user.OnEventOnlyOnce("e", "l", 1);
    user.OnDuration("e", "l", 1);
    user.OnNewEvent("e", "{}");
    user.OnNewEventOnlyOnce("e", "{}");
    user.ShowEligibleAgeAlertStatic();
    user.GetUnderAgeLimitLevelStatic();
    user.FlushCurrentUserInfo("p");
    IAP().BuyProduct("p", "");
    IAP().NotifyProductResult("o");
    IAP().GetFailedOrders();
    EXPECT_EQ(Plugin->Calls().size(), 41u);
    // Lets the queued replies arrive first, so that errors raised while they are handled are in
    // the log too. Warnings are allowed.
    Advance(0.5f);
    for (const auto& entry : Logs.Entries()) {
        EXPECT_LT(entry.Level, LogLevel::Error) << entry.Text;
    }
}

TEST_F(DesktopSDKPluginTest, OnlyThePlugInsClassAndMethodsExist) {
    EXPECT_EQ(Plugin->NewObject("com.orvsdk.plug.game.Other"), 0u);
    EXPECT_TRUE(Logs.Contains(LogLevel::Error, "java.lang.ClassNotFoundException: com.orvsdk.plug.game.Other"));
    const IJavaBridge::ObjectId plug = Plugin->NewObject(DesktopSDKPlugin::ClassName);
    ASSERT_NE(plug, 0u);
    // The Java signature is built from the arguments, so a string where showBanner takes an int
    // looks for a method that does not exist. JavaType::Void asks for no value anyway, so the log
    // line is the telling check.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(
        Plugin->CallStatic(plug, "showBanner", JavaType::Void, {std::string("2")})));
    EXPECT_TRUE(Logs.Contains(LogLevel::Error,
                              "java.lang.NoSuchMethodError: com.orvsdk.plug.game.OrvSDKPlug.showBanner"
                              "(Ljava/lang/String;)V"));
    Plugin->DeleteObject(plug);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(Plugin->CallStatic(plug, "hideBanner", JavaType::Void, {})));
}

TEST_F(DesktopSDKPluginTest, MessagesStillOnTheWayDieWithThePlugin) {
    StartAds();
    std::vector<int> closed;
    PlayVideo([&](int code) { closed.push_back(code); });
    // Same order as at the end of a test: managers first, then the plug-in they point at. The
    // video is on screen with its end still scheduled; the plug-in has to withdraw that, or a
    // later frame would call into a destroyed object. TearDown resets once more, so Reset must
    // stand being called twice.
    OrvSDKManager::Reset();
    Plugin.reset();
    EXPECT_EQ(Scheduler.PendingCount(), 0);
    Advance(6.0f);
    EXPECT_TRUE(closed.empty());
}

// Bad values are the number in OnlineParams, GameBanhao as a number, OrganicInstall beyond the
// range of a 32-bit int, a negative time, and text for AdLoadSeconds and PurchasesSucceed: six,
// with a warning for each. Unknown is passed over silently, and 0 is a valid time.
TEST(DesktopSDKSettingsTest, ReadsKnownFieldsAndKeepsDefaultsForBadOnes) {
    platform::LogCapture logs;
    const auto json = nlohmann::json::parse(R"({
        "AppChannel": "oppo", "ABChannelId": 2, "LocationInEea": true, "UnderAgeLimitLevel": 1,
        "VideoSeconds": 0, "OnlineParams": {"a": "1", "b": 2},
        "GameBanhao": 7, "OrganicInstall": 3000000000, "SplashSeconds": -1, "AdLoadSeconds": "fast",
        "PurchasesSucceed": "yes", "Unknown": 1
    })");
    const DesktopSDKSettings s = DesktopSDKSettings::FromJson(json);
    const DesktopSDKSettings d;
    EXPECT_EQ(s.AppChannel, "oppo");
    EXPECT_EQ(s.ABChannelId, 2);
    EXPECT_TRUE(s.LocationInEea);
    EXPECT_EQ(s.UnderAgeLimitLevel, 1);
    EXPECT_EQ(s.VideoSeconds, 0.0f);
    EXPECT_EQ(s.OnlineParams, (std::map<std::string, std::string>{{"a", "1"}}));
    EXPECT_EQ(s.GameBanhao, d.GameBanhao);
    EXPECT_EQ(s.OrganicInstall, d.OrganicInstall);
    EXPECT_EQ(s.SplashSeconds, d.SplashSeconds);
    EXPECT_EQ(s.AdLoadSeconds, d.AdLoadSeconds);
    EXPECT_EQ(s.PurchasesSucceed, d.PurchasesSucceed);
    EXPECT_EQ(logs.Entries().size(), 6u) << "one warning per bad value";

    for (const char* text : {"[]", "null", "\"x\"", "3"}) {
        const DesktopSDKSettings kept = DesktopSDKSettings::FromJson(nlohmann::json::parse(text));
        EXPECT_EQ(kept.AppChannel, d.AppChannel) << text;
    }
    // The second argument is what missing fields fall back to: an empty object keeps the zero
    // video time of Instant() and not the usual 5 seconds.
    EXPECT_EQ(DesktopSDKSettings::FromJson(nlohmann::json::object(), DesktopSDKSettings::Instant()).VideoSeconds, 0.0f);
}

TEST_F(DesktopSDKPluginTest, EachAdsModeDecidesTheSplashAndHowLongInterstitialsAndVideosLast) {
    struct Case {
        AdsMode Mode;
        bool Splash;
        float InterstitialSeconds;  // negative: not shown
        float VideoSeconds;         // negative: rewarded without an overlay
    };
    const std::vector<Case> cases = {
        {AdsMode::Full, true, 3.0f, 5.0f},
        {AdsMode::Short, false, DesktopSDKSettings::ShortAdSeconds, DesktopSDKSettings::ShortAdSeconds},
        {AdsMode::Off, false, -1.0f, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(AdsModeName(c.Mode));
        DesktopSDKSettings settings;
        settings.Ads = c.Mode;
        Events.clear();
        Start(settings);
        Ads().InitAdsSdk(true, true, true, true, true);
        EXPECT_EQ(Plugin->Overlay().Kind == DesktopAdKind::Splash, c.Splash);
        Advance(2.2f);
        const bool splashSent = std::find(Events.begin(), Events.end(), "onSplashShowCallback 0") != Events.end();
        EXPECT_EQ(splashSent, c.Splash);
        ASSERT_FALSE(Plugin->Overlay().IsShowing());

        Events.clear();
        Ads().ShowInters("level_end");
        if (c.InterstitialSeconds < 0.0f) {
            EXPECT_FALSE(Plugin->Overlay().IsShowing());
            Advance(0.2f);
            EXPECT_TRUE(Events.empty()) << "an interstitial that is off is a failed show: no message";
        } else {
            EXPECT_EQ(Plugin->Overlay().Kind, DesktopAdKind::Interstitial);
            EXPECT_FLOAT_EQ(Plugin->Overlay().TotalSeconds, c.InterstitialSeconds);
            Advance(c.InterstitialSeconds + 0.1f);
            EXPECT_EQ(Events.back(), "onInterstitialCloseCallback 0");
        }
        Advance(1.1f);

        std::vector<int> closed;
        ASSERT_TRUE(Ads().IsVideoReady());
        PlayVideo([&](int code) { closed.push_back(code); });
        if (c.VideoSeconds < 0.0f) {
            EXPECT_FALSE(Plugin->Overlay().IsShowing());
        } else {
            EXPECT_EQ(Plugin->Overlay().Kind, DesktopAdKind::RewardedVideo);
            EXPECT_FLOAT_EQ(Plugin->Overlay().TotalSeconds, c.VideoSeconds);
        }
        // In Off mode the length is -1, so max turns it into 0 and only the 0.2 seconds for the
        // reply remain; Full waits 5.2.
        Advance(std::max(c.VideoSeconds, 0.0f) + 0.2f);
        EXPECT_EQ(closed, std::vector<int>{0}) << "the reward comes in every mode";
    }
}

// Short mode takes the smaller of the set time and ShortAdSeconds: 0.5 stays 0.5, while the
// default video time of 5 is cut to the limit.
TEST_F(DesktopSDKPluginTest, AShortAdNeverOutlastsATimeSetShorter) {
    DesktopSDKSettings settings;
    settings.Ads = AdsMode::Short;
    settings.InterstitialSeconds = 0.5f;
    EXPECT_FLOAT_EQ(settings.ShownSeconds(settings.InterstitialSeconds), 0.5f);
    EXPECT_FLOAT_EQ(settings.ShownSeconds(settings.VideoSeconds), DesktopSDKSettings::ShortAdSeconds);
}

TEST_F(DesktopSDKPluginTest, AnInterstitialAskedForDuringAMatchIsDroppedAndTheNextAfterItShows) {
    bool matchRunning = true;
    // The plug-in asks this function when an interstitial is requested, and the lambda holds
    // matchRunning by reference, so changing the variable below is enough to end the match.
    Plugin->SetMatchRunning([&] { return matchRunning; });
    StartAds();
    Ads().ShowInters("GameInter");
    Advance(0.5f);
    EXPECT_FALSE(Plugin->Overlay().IsShowing()) << "the running match was interrupted";
    EXPECT_TRUE(Events.empty()) << "the game must hear nothing, as after a failed show";
    EXPECT_TRUE(Logs.ContainsText("Interstitial 'GameInter' not shown: a match is running."));
    EXPECT_TRUE(Ads().IsInterstitialReady()) << "the dropped ad was not used up";
    Advance(5.0f);
    EXPECT_FALSE(Plugin->Overlay().IsShowing()) << "a dropped ad is not shown later over another screen";

    matchRunning = false;
    Ads().ShowInters("BackHomeInter");
    EXPECT_EQ(Plugin->Overlay().Kind, DesktopAdKind::Interstitial);
    EXPECT_EQ(Plugin->Overlay().SlotId, "BackHomeInter");
}

// Full mode alone does not let an ad into a match, as the test before shows with the same mode; it
// is the Instant settings that do, so the ad opens although the match is reported as running.
TEST_F(DesktopSDKPluginTest, TheInstantHeadlessAnswersKeepTheFullAdsAndShowThemInAMatch) {
    DesktopSDKSettings settings = DesktopSDKSettings::Instant();
    EXPECT_EQ(settings.Ads, AdsMode::Full);
    Start(settings);
    Plugin->SetMatchRunning([] { return true; });
    StartAds();
    Ads().ShowInters("GameInter");
    EXPECT_EQ(Plugin->Overlay().Kind, DesktopAdKind::Interstitial);
}

TEST(DesktopSDKSettingsAdsTest, TheAdsKeyTakesOffShortOrFullAndKeepsTheDefaultOtherwise) {
    platform::LogCapture logs;
    struct Case {
        const char* Json;
        AdsMode Expected;
    };
    // The words are matched exactly, in lower case: Full with a capital falls back to Short, as
    // does a value that is not a string. A missing key gives Short as well.
    const std::vector<Case> cases = {
        {R"({})", AdsMode::Short},
        {R"({"ads": "off"})", AdsMode::Off},
        {R"({"ads": "short"})", AdsMode::Short},
        {R"({"ads": "full"})", AdsMode::Full},
        {R"({"ads": "Full"})", AdsMode::Short},
        {R"({"ads": true})", AdsMode::Short},
        {R"({"ads": ""})", AdsMode::Short},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DesktopSDKSettings::FromJson(nlohmann::json::parse(c.Json)).Ads, c.Expected) << c.Json;
    }
    EXPECT_TRUE(logs.ContainsText("desktop SDK setting ads ignored"));
}

}  // namespace
}  // namespace OrvSDK::testing
