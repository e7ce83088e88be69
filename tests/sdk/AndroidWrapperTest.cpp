/*
 * Checks the wrappers that turn calls on the ads, user and purchase managers into Java method
 * calls, against a recording bridge from the fixture. A test calls a manager, then reads what the
 * bridge noted: Calls for method, signature and arguments in order, Created for class names, Live
 * for objects not yet released. Answers go the other way: Results and ClassAvailable are set
 * before the call that should see them. The last tests cover the platform without Java calls and
 * the life of the managers.
 */
#include <functional>

#include "SDKFixture.h"
#include "sdk/TimeModule.h"

namespace OrvSDK::testing {
namespace {

using platform::LogLevel;

// One row of the table: the label shown on failure, the call to make, and the Java name and JNI
// descriptor it must produce. In a descriptor the argument types stand in brackets before the
// result, so (Ljava/lang/String;I)V takes a string and an int and returns nothing.
struct OutgoingCase {
    const char* Operation;
    std::function<void()> Invoke;
    const char* JavaMethod;
    const char* Signature;
};

class AndroidWrapperTest : public SDKTest {};

TEST_F(AndroidWrapperTest, EveryOperationCallsItsJavaMethodWithItsArguments) {
    // Building the table calls nothing, as the lambdas run in the loop below. Names do not always
    // match: InitAdsSdk becomes initOrvSDK and ShowVideoAds becomes playVideoAds. Overloads such
    // as ShowInters share one Java name and differ only in the signature, which is why both are
    // compared.
    const std::vector<OutgoingCase> cases = {
        {"InitAdsSdk", [&] { Ads().InitAdsSdk(true, false, true, false, true); }, "initOrvSDK", "(ZZZZZ)V"},
        {"OnBackPressed", [&] { Ads().OnBackPressed(); }, "onBackPressed", "()V"},
        {"GetAppChannel", [&] { Ads().GetAppChannel(); }, "getAppChannel", "()Ljava/lang/String;"},
        {"GetGameBanhao", [&] { Ads().GetGameBanhao(); }, "getGameBanhao", "()Ljava/lang/String;"},
        {"JumpToPrivacyPolicyView", [&] { Ads().JumpToPrivacyPolicyView(); }, "jumpToPrivacyPolicyView", "()V"},
        {"JumpToUserAgreementView", [&] { Ads().JumpToUserAgreementView(); }, "jumpToUserAgreementView", "()V"},
        {"ShowBanner", [&] { Ads().ShowBanner(2); }, "showBanner", "(I)V"},
        {"HideBanner", [&] { Ads().HideBanner(); }, "hideBanner", "()V"},
        {"ShowInters", [&] { Ads().ShowInters(); }, "showInters", "()V"},
        {"ShowInters(slot)", [&] { Ads().ShowInters("slot7"); }, "showInters", "(Ljava/lang/String;)V"},
        {"SetTimeInterval", [&] { Ads().SetTimeInterval(30); }, "setTimeInterval", "(I)V"},
        {"ShowVideoAds", [&] { Ads().ShowVideoAds(); }, "playVideoAds", "()V"},
        {"IsVideoReady", [&] { Ads().IsVideoReady(); }, "isVideoReady", "()Z"},
        {"IsInterstitialReady", [&] { Ads().IsInterstitialReady(); }, "isInterstitialReady", "()Z"},
        {"ShowNativeAd", [&] { Ads().ShowNativeAd(); }, "showNativeAd", "()V"},
        {"ShowNativeAd(pos)", [&] { Ads().ShowNativeAd(3); }, "showNativeAd", "(I)V"},
        {"RemoveNativeAd", [&] { Ads().RemoveNativeAd(); }, "removeNativeAd", "()V"},
        {"Login", [&] { User().Login(); }, "login", "()V"},
        {"SwitchLogin", [&] { User().SwitchLogin(); }, "switchLogin", "()V"},
        {"GetLoginUserInfo", [&] { User().GetLoginUserInfo(); }, "getLoginUserInfo", "()Ljava/lang/String;"},
        {"OverrideUserInfo", [&] { User().OverrideUserInfo(); }, "overrideUserInfo", "()V"},
        {"IsLocationInEea", [&] { User().IsLocationInEea(); }, "isLocationInEea", "()Z"},
        {"ShowGDPRDialogInGame", [&] { User().ShowGDPRDialogInGame(); }, "showGDPRDialogInGame", "()V"},
        {"JumpLeisureSubject", [&] { User().JumpLeisureSubject(); }, "jumpLeisureSubject", "()V"},
        {"CheckSensitiveWord", [&] { User().CheckSensitiveWord("w"); }, "checkSensitiveWord",
         "(Ljava/lang/String;)Ljava/lang/String;"},
        {"GetOnlineParamByKey", [&] { User().GetOnlineParamByKey("k"); }, "getOnlineParamByKey",
         "(Ljava/lang/String;)Ljava/lang/String;"},
        {"GoEvaluate", [&] { User().GoEvaluate(); }, "goEvaluate", "()V"},
        {"GoFeedBack", [&] { User().GoFeedBack(); }, "goFeedBack", "()V"},
        {"GetOrganicInstall", [&] { User().GetOrganicInstall(); }, "getOrganicInstall", "()I"},
        {"GetABChannelId", [&] { User().GetABChannelId(); }, "getABChannelId", "()I"},
        {"OnEvent", [&] { User().OnEvent("e", "l", 2); }, "onEvent", "(Ljava/lang/String;Ljava/lang/String;I)V"},
        {"OnEventOnlyOnce", [&] { User().OnEventOnlyOnce("e", "l", 2); }, "onEventOnlyOnce",
         "(Ljava/lang/String;Ljava/lang/String;I)V"},
        {"OnDuration", [&] { User().OnDuration("e", "l", 9); }, "onDuration",
         "(Ljava/lang/String;Ljava/lang/String;I)V"},
        {"OnNewEvent", [&] { User().OnNewEvent("e", "{}"); }, "onNewEvent", "(Ljava/lang/String;Ljava/lang/String;)V"},
        {"OnNewEventOnlyOnce", [&] { User().OnNewEventOnlyOnce("e", "{}"); }, "onNewEventOnlyOnce",
         "(Ljava/lang/String;Ljava/lang/String;)V"},
        {"ShowEligibleAgeAlertStatic", [&] { User().ShowEligibleAgeAlertStatic(); }, "showEligibleAgeAlertStatic",
         "()V"},
        {"GetUnderAgeLimitLevelStatic", [&] { User().GetUnderAgeLimitLevelStatic(); }, "getUnderAgeLimitLevelStatic",
         "()I"},
        {"FlushCurrentUserInfo", [&] { User().FlushCurrentUserInfo("p"); }, "flushCurrentUserInfo",
         "(Ljava/lang/String;)V"},
        {"BuyProduct", [&] { IAP().BuyProduct("gold1", "ext"); }, "buyProduct",
         "(Ljava/lang/String;Ljava/lang/String;)V"},
        {"NotifyProductResult", [&] { IAP().NotifyProductResult("o1"); }, "notifyProductResult",
         "(Ljava/lang/String;)V"},
        {"GetFailedOrders", [&] { IAP().GetFailedOrders(); }, "getFailedOrders", "()V"},
    };
    for (const OutgoingCase& c : cases) {
        SCOPED_TRACE(c.Operation);
        // Emptied for each row so the size check counts this call alone. Created is left to grow,
        // and the loop at the end checks the class of every object made on the way.
        Bridge.Calls.clear();
        c.Invoke();
        ASSERT_EQ(Bridge.Calls.size(), 1u);
        EXPECT_EQ(Bridge.Calls[0].Method, c.JavaMethod);
        EXPECT_EQ(Bridge.Calls[0].Signature, c.Signature);
    }
    for (const std::string& name : Bridge.Created) {
        EXPECT_EQ(name, "com.orvsdk.plug.game.OrvSDKPlug");
    }
}

TEST_F(AndroidWrapperTest, ArgumentsArriveInOrderWithTheirValues) {
    User().OnEvent("level_start", "Level3", 7);
    IAP().BuyProduct("gold1", "ext-data");
    Ads().InitAdsSdk(true, false, true, false, true);

    ASSERT_EQ(Bridge.Calls.size(), 3u);
    // std::get throws when the argument holds another type, so these lines check the type along
    // with the value.
    EXPECT_EQ(std::get<std::string>(Bridge.Calls[0].Args[0]), "level_start");
    EXPECT_EQ(std::get<std::string>(Bridge.Calls[0].Args[1]), "Level3");
    EXPECT_EQ(std::get<int>(Bridge.Calls[0].Args[2]), 7);
    EXPECT_EQ(std::get<std::string>(Bridge.Calls[1].Args[0]), "gold1");
    EXPECT_EQ(std::get<std::string>(Bridge.Calls[1].Args[1]), "ext-data");
    const std::vector<bool> expected = {true, false, true, false, true};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(std::get<bool>(Bridge.Calls[2].Args[i]), expected[i]);
    }
    EXPECT_TRUE(Logs.ContainsText(
        "初始化广告SDK：splash=[True] banner=[False] interstitial=[True] video=[False] nativeAd=[True]"));
}

TEST_F(AndroidWrapperTest, ResultsComeBackTyped) {
    // Results are looked up by Java method name. The string type is spelled out so that the
    // literal cannot end up as a bool, to which a pointer also converts.
    Bridge.Results["getAppChannel"] = JavaValue{std::in_place_type<std::string>, "oppo_cn"};
    Bridge.Results["isVideoReady"] = JavaValue{true};
    Bridge.Results["getABChannelId"] = JavaValue{7};
    EXPECT_EQ(Ads().GetAppChannel(), "oppo_cn");
    EXPECT_TRUE(Ads().IsVideoReady());
    EXPECT_EQ(User().GetABChannelId(), 7);
    // A result of the wrong shape gives the empty value.
    Bridge.Results["getOrganicInstall"] = JavaValue{std::in_place_type<std::string>, "3"};
    // The text 3 is not parsed into a number: an int was asked for and a string came, so the
    // answer is 0.
    EXPECT_EQ(User().GetOrganicInstall(), 0);
}

// ShowBanner makes the Java object and HideBanner uses the same one, so one creation is noted.
// InitAdsSdk makes a second, and Live at 1 shows that the first was let go.
TEST_F(AndroidWrapperTest, ObjectIsCachedButInitAdsSdkMakesItAfresh) {
    Ads().ShowBanner(1);
    Ads().HideBanner();
    EXPECT_EQ(Bridge.Created.size(), 1u);
    Ads().InitAdsSdk(true, true, true, true, true);
    EXPECT_EQ(Bridge.Created.size(), 2u);
    EXPECT_EQ(Bridge.Live, 1) << "the old object is released";
}

// With no class there is no object to call, so void operations are skipped and getters fall back
// to their empty values, such as false or 0, without a recorded call.
TEST_F(AndroidWrapperTest, MissingJavaClassSkipsCallsAndLogs) {
    Bridge.ClassAvailable = false;
    Ads().InitAdsSdk(true, true, true, true, true);
    EXPECT_TRUE(Logs.Contains(LogLevel::Error, "初始化安卓对象[com.orvsdk.plug.game.OrvSDKPlug]失败"));
    EXPECT_EQ(Ads().GetAppChannel(), "");
    EXPECT_FALSE(Ads().IsVideoReady());
    EXPECT_EQ(User().GetUnderAgeLimitLevelStatic(), 0);
    IAP().BuyProduct("p", "e");
    EXPECT_TRUE(Bridge.Calls.empty());
}

TEST_F(AndroidWrapperTest, BackPressedLogsAndVideoSetsTheWatchingFlag) {
    Ads().OnBackPressed();
    EXPECT_TRUE(Logs.ContainsText("安卓——OnBackPressed"));
    // Read before the video is asked for, so the later true must come from ShowVideoAds. The flag
    // is static and is not tied to this fixture object.
    EXPECT_FALSE(TimeModule::IsLookVideo);
    Ads().ShowVideoAds();
    EXPECT_TRUE(TimeModule::IsLookVideo);
}

TEST_F(AndroidWrapperTest, IOSWrappersDoNothing) {
    // Switched before any wrapper is used, as an Android call would already have left an object in
    // Created.
    OrvSDKManager::Instance().SetPlatform(SDKPlatform::IOS);
    Ads().InitAdsSdk(true, true, true, true, true);
    Ads().ShowVideoAds();
    User().Login();
    IAP().BuyProduct("p", "e");
    EXPECT_TRUE(Bridge.Calls.empty());
    EXPECT_TRUE(Bridge.Created.empty());
    EXPECT_EQ(User().GetABChannelId(), 0);
}

TEST_F(AndroidWrapperTest, InitSDKAddsEachManagerOnceAndResetClearsThem) {
    AdsManager* ads = AdsManager::Instance();
    ASSERT_NE(ads, nullptr);
    ASSERT_NE(ReportManager::Instance(), nullptr);
    // The managers are there already, so this further start has to leave the same instance in
    // place.
    OrvSDKManager::InitSDK();
    EXPECT_EQ(AdsManager::Instance(), ads);
    EXPECT_TRUE(OrvSDKManager::Instance().HasGameObject());
    OrvSDKManager::Reset();
    // After Reset, Instance() gives null for each manager; the ads pointer taken earlier is not
    // followed again.
    EXPECT_EQ(AdsManager::Instance(), nullptr);
    EXPECT_EQ(AppUserManager::Instance(), nullptr);
    EXPECT_EQ(IAPManager::Instance(), nullptr);
    EXPECT_EQ(ReportManager::Instance(), nullptr);
}

}  // namespace
}  // namespace OrvSDK::testing
