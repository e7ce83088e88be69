/*
 * Runs a real JVM inside the test process and drives a Java class through JniJavaBridge, both
 * directly and through the SDK managers. Calls go from a manager through the bridge to Java, where
 * the plug object's class records them for drainCalls to hand back as text. Answers travel the
 * other way through a native method into the bridge's queue, and reach the managers' handlers when
 * DispatchPendingMessages runs. The JVM is shared by the whole process, while the bridge and the
 * plug object are made anew for each fixture test. The text conversion test at the end needs no
 * JVM.
 */
#include <gtest/gtest.h>
#include <jni.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "sdk/OrvSDKManager.h"
#include "sdk/TimeModule.h"
#include "sdk/jni/JniJavaBridge.h"
#include "sdk/jni/JniStrings.h"

// The JVM handles SIGSEGV itself and keeps memory the leak checker would report.
extern "C" __attribute__((used)) const char* __asan_default_options() {
    // AddressSanitizer looks this function up by its name at start-up, so it needs C linkage, and
    // the used attribute keeps it although nothing here calls it.
    return "handle_segv=0:allow_user_segv_handler=1:detect_leaks=0:use_sigaltstack=0";
}

namespace OrvSDK::testing {
namespace {

using platform::LogLevel;

// Dotted, as the bridge takes class names; raw JNI calls such as FindClass want slashes instead.
constexpr const char* kPlug = "com.orvsdk.plug.game.OrvSDKPlug";

// One JVM per process: JNI cannot make a second one after the first is gone.
JavaVM* SharedVm() {
    // The lambda runs once, on the first call. A null result is kept as well, so after a failed
    // creation every later SetUp fails at its first assertion.
    static JavaVM* vm = [] {
        // Static because optionString holds only a pointer into this text.
        static std::string classPath = std::string("-Djava.class.path=") + ARENA_SDK_JAVA_CLASSES;
        JavaVMOption options[2];
        options[0].optionString = classPath.data();
        // Makes the JVM check the JNI calls themselves, so misuse by the bridge is reported and
        // does not pass unnoticed.
        options[1].optionString = const_cast<char*>("-Xcheck:jni");
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = 2;
        args.options = options;
        // An option the JVM does not know makes the creation fail; it is not skipped silently.
        args.ignoreUnrecognized = JNI_FALSE;
        JavaVM* created = nullptr;
        JNIEnv* env = nullptr;
        // The thread that creates the JVM is attached to it from then on, which is why a test can
        // later ask GetEnv for its environment.
        if (JNI_CreateJavaVM(&created, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
            // The cast gives both returns the same type; a bare nullptr would break the deduction
            // of the lambda's result.
            return static_cast<JavaVM*>(nullptr);
        }
        return created;
    }();
    return vm;
}

// Gives each test its own bridge and plug object on the shared JVM, with an empty call record to
// start from.
class JniJavaBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(SharedVm(), nullptr) << "the JVM could not be created";
        Bridge = std::make_unique<JniJavaBridge>(SharedVm());
        Plug = Bridge->NewObject(kPlug);
        ASSERT_NE(Plug, 0u);
        // Throws away the "<init>" entry of the plug just made, so a test sees only what it caused
        // itself.
        Drain();
    }
    void TearDown() override {
        // The manager holds a plain pointer to the bridge after UseSDK, so it has to go before the
        // bridge is destroyed.
        OrvSDKManager::Reset();
        Bridge.reset();
    }

    // Reading the record also empties it. Should the Java call fail, the result holds no string
    // and std::get throws, which fails the test.
    std::string Drain() { return std::get<std::string>(Bridge->CallStatic(Plug, "drainCalls", JavaType::String, {})); }
    // The calls of the game, without the wrappers' lazy object creation.
    std::string DrainWithoutConstructors() {
        // The added newline ends the last entry, since the loop takes only text that a newline
        // closes. "<init>\nlogin" becomes "<init>\nlogin\n" and gives "login"; an empty record
        // gives an empty string.
        std::string all = Drain() + "\n";
        std::string kept;
        for (std::size_t at = 0, end; (end = all.find('\n', at)) != std::string::npos; at = end + 1) {
            const std::string line = all.substr(at, end - at);
            if (line != "<init>") {
                kept += (kept.empty() ? "" : "\n") + line;
            }
        }
        return kept;
    }
    // Drops the manager of any earlier use first, then sets the bridge before InitSDK, so that the
    // bridge is in place when the SDK starts.
    void UseSDK() {
        OrvSDKManager::Reset();
        OrvSDKManager::Instance().SetJavaBridge(Bridge.get());
        OrvSDKManager::InitSDK();
    }
    // The result type and the argument types together pick the Java method: Void with no arguments
    // looks for the signature ()V.
    JavaValue Call(const std::string& method, JavaType result, std::vector<JavaArg> args = {}) {
        return Bridge->CallStatic(Plug, method, result, args);
    }

    // Constructed with the fixture, so it already records while SetUp makes the bridge.
    platform::LogCapture Logs;
    std::unique_ptr<JniJavaBridge> Bridge;
    // 0 stands for no object; NewObject returns it on failure.
    IJavaBridge::ObjectId Plug = 0;
};

TEST_F(JniJavaBridgeTest, MakingTheObjectRunsItsConstructor) {
    const IJavaBridge::ObjectId second = Bridge->NewObject(kPlug);
    EXPECT_NE(second, 0u);
    // SetUp has drained the first object's entry, so this one line belongs to the second object.
    EXPECT_EQ(Drain(), "<init>");
    Bridge->DeleteObject(second);
}

// Every bridge operation through the managers and the Android wrappers, checked against what the Java class saw.
TEST_F(JniJavaBridgeTest, EveryOperationReachesItsJavaMethodWithItsArguments) {
    UseSDK();
    AdsManager& ads = *AdsManager::Instance();
    AppUserManager& user = *AppUserManager::Instance();
    IAPManager& iap = *IAPManager::Instance();

    // Alternating values, so two neighbouring flags that swap places change the recorded line.
    ads.InitAdsSdk(true, false, true, false, true);
    ads.OnBackPressed();
    // The emoji needs a surrogate pair in a Java string, and JNI's modified UTF-8 encodes it
    // differently from standard UTF-8, so this catches a conversion that uses the JNI string
    // functions directly.
    EXPECT_EQ(ads.GetAppChannel(), "oppo_中文_😀");
    EXPECT_EQ(ads.GetGameBanhao(), "") << "null gives empty";
    ads.JumpToPrivacyPolicyView();
    ads.JumpToUserAgreementView();
    ads.ShowBanner(2);
    ads.HideBanner();
    ads.ShowInters();
    // The same Java name as the call before, told apart only by the String in its signature.
    ads.ShowInters("slot7");
    ads.SetTimeInterval(30);
    ads.ShowVideoAds();
    EXPECT_TRUE(ads.IsVideoReady());
    EXPECT_FALSE(ads.IsInterstitialReady());
    ads.ShowNativeAd();
    ads.ShowNativeAd(3);
    ads.RemoveNativeAd();
    user.Login();
    user.SwitchLogin();
    EXPECT_EQ(user.GetLoginUserInfo(), R"({"uid":"J7"})");
    user.OverrideUserInfo();
    EXPECT_TRUE(user.IsLocationInEea());
    user.ShowGDPRDialogInGame();
    user.JumpLeisureSubject();
    // The recorded entry for this call is 2, matching the two characters of the text and not its 6
    // bytes in UTF-8.
    EXPECT_EQ(user.CheckSensitiveWord("名字"), "名字");
    EXPECT_EQ(user.GetOnlineParamByKey("gap"), "value of gap");
    user.GoEvaluate();
    user.GoFeedBack();
    EXPECT_EQ(user.GetOrganicInstall(), -3);
    EXPECT_EQ(user.GetABChannelId(), 7);
    user.OnEvent("level_start", "关卡3", 4);
    // The empty text still arrives as an argument: the recorded line has two spaces between
    // "first" and 1.
    user.OnEventOnlyOnce("first", "", 1);
    user.OnDuration("match", "L3", 95);
    user.OnNewEvent("win", R"({"level":3})");
    user.OnNewEventOnlyOnce("install", "{}");
    user.ShowEligibleAgeAlertStatic();
    EXPECT_EQ(user.GetUnderAgeLimitLevelStatic(), 2);
    user.FlushCurrentUserInfo("p=1");
    iap.BuyProduct("gold100", "ext");
    iap.NotifyProductResult("J1");
    iap.GetFailedOrders();

    // The whole record is compared as one string, so a missing, extra or reordered call fails the
    // test too.
    EXPECT_EQ(DrainWithoutConstructors(),
              "initOrvSDK true false true false true\n"
              "onBackPressed\n"
              "getAppChannel\n"
              "getGameBanhao\n"
              "jumpToPrivacyPolicyView\n"
              "jumpToUserAgreementView\n"
              "showBanner 2\n"
              "hideBanner\n"
              "showInters\n"
              "showInters slot7\n"
              "setTimeInterval 30\n"
              "playVideoAds\n"
              "isVideoReady\n"
              "isInterstitialReady\n"
              "showNativeAd\n"
              "showNativeAd 3\n"
              "removeNativeAd\n"
              "login\n"
              "switchLogin\n"
              "getLoginUserInfo\n"
              "overrideUserInfo\n"
              "isLocationInEea\n"
              "showGDPRDialogInGame\n"
              "jumpLeisureSubject\n"
              "checkSensitiveWord 2\n"
              "getOnlineParamByKey gap\n"
              "goEvaluate\n"
              "goFeedBack\n"
              "getOrganicInstall\n"
              "getABChannelId\n"
              "onEvent level_start 关卡3 4\n"
              "onEventOnlyOnce first  1\n"
              "onDuration match L3 95\n"
              "onNewEvent win {\"level\":3}\n"
              "onNewEventOnlyOnce install {}\n"
              "showEligibleAgeAlertStatic\n"
              "getUnderAgeLimitLevelStatic\n"
              "flushCurrentUserInfo p=1\n"
              "buyProduct gold100 ext\n"
              "notifyProductResult J1\n"
              "getFailedOrders");
    // The bridge logs a Java exception and carries on, so the log has to be checked for one that
    // left the call record intact.
    EXPECT_EQ(Logs.Count("Java exception"), 0);
}

TEST_F(JniJavaBridgeTest, LongArgumentsAndArraysReachJava) {
    // 1 + 2 + 5000000000 + 3 gives 5000000006. The large element does not fit in 32 bits, so a
    // narrowing on the way in or out changes the sum.
    const JavaValue sum = Call("sum", JavaType::Long, {std::vector<std::int64_t>{1, 2, 5000000000LL}, std::int64_t{3}});
    EXPECT_EQ(std::get<std::int64_t>(sum), 5000000006LL);
}

TEST_F(JniJavaBridgeTest, TextRoundTripsIncludingBrokenUtf8) {
    const std::string text = "名字 😀 ok";
    EXPECT_EQ(std::get<std::string>(Call("checkSensitiveWord", JavaType::String, {text})), text);
    // None of the three middle bytes can stand where it does: 0xFF and 0xC0 never occur in UTF-8,
    // and 0x80 is a continuation without a lead. Each becomes U+FFFD, which is EF BF BD, and the
    // letters around them survive.
    const std::string broken = "a\xff\xc0\x80z";
    EXPECT_EQ(std::get<std::string>(Call("checkSensitiveWord", JavaType::String, {broken})),
              "a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDz");
}

TEST_F(JniJavaBridgeTest, FailuresAreLoggedClearedAndNeverThrown) {
    // A failed call gives the empty alternative of the variant, so callers can tell it from a real
    // value.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(Call("noSuchMethod", JavaType::Void)));
    EXPECT_TRUE(Logs.ContainsText("java.lang.NoSuchMethodError"));
    // Right name, wrong shape is a different method.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(Call("showBanner", JavaType::Void, {std::string("2")})));
    // Entries from the failed lookups above must not satisfy the checks that follow.
    Logs.Clear();
    Call("failingCall", JavaType::Void);
    EXPECT_TRUE(Logs.Contains(LogLevel::Error,
                              "Java exception in com.orvsdk.plug.game.OrvSDKPlug.failingCall()V: "
                              "java.lang.IllegalStateException: the store is closed"));
    // JNI allows hardly any calls while an exception is pending, so the next call has to find
    // none.
    EXPECT_EQ(std::get<int>(Call("getABChannelId", JavaType::Int)), 7) << "the exception was cleared";
    // Without a class loader set, the lookup ends in NoClassDefFoundError; the loader test below
    // sees ClassNotFoundException for the same name.
    EXPECT_EQ(Bridge->NewObject("com.orvsdk.plug.game.Missing"), 0u);
    EXPECT_TRUE(Logs.ContainsText("java.lang.NoClassDefFoundError"));
    Bridge->DeleteObject(Plug);
    // An id that has been deleted fails like any other bad call and does not reach a stale Java
    // object.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(Call("getABChannelId", JavaType::Int)));
    Plug = 0;
}

// Java's answers come back through the native method to the handlers of every manager.
TEST_F(JniJavaBridgeTest, MessagesFromJavaReachTheirHandlers) {
    UseSDK();
    AdsManager& ads = *AdsManager::Instance();
    std::vector<std::string> seen;
    ads.AddVideoPlayOver([&](const std::string& code) { seen.push_back("video " + code); });
    ads.AddAdsCallBack([&](const std::string& code, EAdsCallBack kind) {
        seen.push_back(std::string(EAdsCallBackName(kind)) + " " + code);
    });
    ads.AddBackPressed([&](const std::string& code) { seen.push_back("back " + code); });
    AppUserManager::Instance()->AddLoginSuccessCallback(
        [&](const std::string& data) { seen.push_back("login " + data); });
    IAPManager::Instance()->AddOnFailedOrderCallBack(
        [&](const std::string& json) { seen.push_back("orders " + json); });

    // Showing a video raises IsLookVideo at once; it falls only when the video's answer is
    // dispatched below.
    ads.ShowVideoAds();
    EXPECT_TRUE(TimeModule::IsLookVideo);
    // Java answered during the call; the answer waits for the game's thread.
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(Bridge->PendingMessageCount(), 1);
    ads.ShowBanner(1);
    ads.OnBackPressed();
    AppUserManager::Instance()->Login();
    IAPManager::Instance()->GetFailedOrders();
    // One answer each for the video, the banner, the back press, the login and the failed orders,
    // delivered in the order they were sent.
    EXPECT_EQ(Bridge->DispatchPendingMessages(), 5);
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "video 0",
                        "onBannerShowCallback 0",
                        "back 0",
                        R"(login {"uid":"J7"})",
                        R"(orders {"code":1,"FailedOrderList":[{"orderNo":"J0","platStatus":"1"}]})",
                    }));
    EXPECT_FALSE(TimeModule::IsLookVideo);
    EXPECT_EQ(Bridge->DispatchPendingMessages(), 0);
}

TEST_F(JniJavaBridgeTest, MessagesFromAnotherJavaThreadArrive) {
    UseSDK();
    std::string bought;
    IAPManager::Instance()->AddOnPurchaseSucceed(
        [&](const std::string& order, const std::string& product) { bought = order + " " + product; });
    // The dispatch follows without a wait, so the Java side has to queue its answer from the other
    // thread before this call returns.
    IAPManager::Instance()->BuyProduct("gold100", "e");
    Bridge->DispatchPendingMessages();
    EXPECT_EQ(bought, "J1 gold100");
}

TEST_F(JniJavaBridgeTest, MessagesAfterTheBridgeIsGoneAreDropped) {
    UseSDK();
    int videos = 0;
    AdsManager::Instance()->AddVideoPlayOver([&](const std::string&) { ++videos; });
    // A second bridge takes over the native method; the Java answers go to it.
    auto second = std::make_unique<JniJavaBridge>(SharedVm());
    // The manager still calls out through the first bridge; only the way back has moved to the
    // second.
    AdsManager::Instance()->ShowVideoAds();
    EXPECT_EQ(Bridge->PendingMessageCount(), 0);
    EXPECT_EQ(second->PendingMessageCount(), 1);
    // Its queued answer goes with it undelivered, and the first bridge does not get the native
    // method back.
    second.reset();
    // The bridge that took over is gone: what Java sends now is dropped, and nothing crashes.
    AdsManager::Instance()->ShowVideoAds();
    EXPECT_EQ(Bridge->PendingMessageCount(), 0);
    EXPECT_EQ(Bridge->DispatchPendingMessages(), 0);
    // Neither answer was ever dispatched, so the handler has not run.
    EXPECT_EQ(videos, 0);
}

TEST_F(JniJavaBridgeTest, ClassesOffTheClassPathAreFoundThroughTheAppsLoader) {
    constexpr const char* kHidden = "com.orvsdk.plug.game.LoaderOnlyPlug";
    // The class lies in a folder outside the JVM's class path, so the lookup fails until a loader
    // that knows the folder is set.
    EXPECT_EQ(Bridge->NewObject(kHidden), 0u);

    JNIEnv* env = nullptr;
    ASSERT_EQ(SharedVm()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8), JNI_OK);
    jclass plug = env->FindClass("com/orvsdk/plug/game/OrvSDKPlug");
    jmethodID loaderFor = env->GetStaticMethodID(plug, "loaderFor", "(Ljava/lang/String;)Ljava/lang/ClassLoader;");
    jstring folder = env->NewStringUTF(ARENA_SDK_JAVA_LOADER_CLASSES);
    jobject loader = env->CallStaticObjectMethod(plug, loaderFor, folder);
    // Checked before the loader is used, as the bridge must not start its JNI work with an
    // exception pending.
    ASSERT_FALSE(env->ExceptionCheck());
    Bridge->SetClassLoader(loader);
    // The local reference goes right after the call, so the bridge has to hold a reference of its
    // own for the lookups below.
    env->DeleteLocalRef(loader);
    env->DeleteLocalRef(folder);
    env->DeleteLocalRef(plug);

    Logs.Clear();
    const IJavaBridge::ObjectId hidden = Bridge->NewObject(kHidden);
    ASSERT_NE(hidden, 0u);
    EXPECT_EQ(std::get<std::string>(Bridge->CallStatic(hidden, "ping", JavaType::String, {})), "pong");
    EXPECT_NE(Bridge->NewObject(kPlug), 0u) << "classes on the class path are still found directly";
    EXPECT_EQ(Bridge->NewObject("com.orvsdk.plug.game.Missing"), 0u);
    // The loader is asked once the direct lookup has failed, so the error now comes from it.
    EXPECT_TRUE(Logs.ContainsText("java.lang.ClassNotFoundException: com.orvsdk.plug.game.Missing"));
}

TEST(JniStringsTest, Utf8AndUtf16Convert) {
    struct Case {
        std::string Utf8;
        std::u16string Utf16;
    };
    // Malformed input gives one U+FFFD for each byte, so the two bytes of a cut character give
    // two. U+1F600 shows the pairing: less 0x10000 it leaves 0xF600, whose upper bits give D83D
    // and lower ten bits DE00.
    const std::vector<Case> cases = {
        {"", u""},
        {"abc", u"abc"},
        {"中文", u"中文"},
        {"😀", u"\xD83D\xDE00"},
        {"\xff", u"\xFFFD"},
        {"\xe4\xb8", u"\xFFFD\xFFFD"},                      // cut short
        {"\xed\xa0\x80", u"\xFFFD\xFFFD\xFFFD"},            // an encoded surrogate
        {"\xf4\x90\x80\x80", u"\xFFFD\xFFFD\xFFFD\xFFFD"},  // past U+10FFFF
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8ToUtf16(c.Utf8), c.Utf16) << c.Utf8;
    }
    EXPECT_EQ(Utf16ToUtf8(u"中😀"), "中😀");
    // Half a pair has no UTF-8 form, so it turns into the three bytes of U+FFFD.
    EXPECT_EQ(Utf16ToUtf8(u"\xD83D"), "\xEF\xBF\xBD") << "a lone surrogate";
}

}  // namespace
}  // namespace OrvSDK::testing
