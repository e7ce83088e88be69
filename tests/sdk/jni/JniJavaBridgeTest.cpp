#include <gtest/gtest.h>
#include <jni.h>

#include <string>

#include "platform/base/Log.h"
#include "sdk/OrvSDKManager.h"
#include "sdk/TimeModule.h"
#include "sdk/jni/JniJavaBridge.h"
#include "sdk/jni/JniStrings.h"

// The JVM handles SIGSEGV itself and keeps memory the leak checker would report.
extern "C" __attribute__((used)) const char* __asan_default_options() {
    return "handle_segv=0:allow_user_segv_handler=1:detect_leaks=0:use_sigaltstack=0";
}

namespace OrvSDK::testing {
namespace {

using platform::LogLevel;

constexpr const char* kPlug = "com.orvsdk.plug.game.OrvSDKPlug";

// One JVM per process: JNI cannot make a second one after the first is gone.
JavaVM* SharedVm() {
    static JavaVM* vm = [] {
        static std::string classPath = std::string("-Djava.class.path=") + ARENA_SDK_JAVA_CLASSES;
        JavaVMOption options[2];
        options[0].optionString = classPath.data();
        options[1].optionString = const_cast<char*>("-Xcheck:jni");
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = 2;
        args.options = options;
        args.ignoreUnrecognized = JNI_FALSE;
        JavaVM* created = nullptr;
        JNIEnv* env = nullptr;
        if (JNI_CreateJavaVM(&created, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
            return static_cast<JavaVM*>(nullptr);
        }
        return created;
    }();
    return vm;
}

class JniJavaBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(SharedVm(), nullptr) << "the JVM could not be created";
        Bridge = std::make_unique<JniJavaBridge>(SharedVm());
        Plug = Bridge->NewObject(kPlug);
        ASSERT_NE(Plug, 0u);
        Drain();
    }
    void TearDown() override {
        OrvSDKManager::Reset();
        Bridge.reset();
    }

    std::string Drain() { return std::get<std::string>(Bridge->CallStatic(Plug, "drainCalls", JavaType::String, {})); }
    JavaValue Call(const std::string& method, JavaType result, std::vector<JavaArg> args = {}) {
        return Bridge->CallStatic(Plug, method, result, args);
    }

    platform::LogCapture Logs;
    std::unique_ptr<JniJavaBridge> Bridge;
    IJavaBridge::ObjectId Plug = 0;
};

TEST_F(JniJavaBridgeTest, MakingTheObjectRunsItsConstructor) {
    const IJavaBridge::ObjectId second = Bridge->NewObject(kPlug);
    EXPECT_NE(second, 0u);
    EXPECT_EQ(Drain(), "<init>");
    Bridge->DeleteObject(second);
}

TEST_F(JniJavaBridgeTest, EveryArgumentShapeReachesJava) {
    Call("initOrvSDK", JavaType::Void, {true, false, true, false, true});
    Call("showBanner", JavaType::Void, {2});
    Call("showInters", JavaType::Void);
    Call("showInters", JavaType::Void, {std::string("slot7")});
    Call("onEvent", JavaType::Void, {std::string("level_start"), std::string("关卡3"), 4});
    EXPECT_EQ(Drain(),
              "initOrvSDK true false true false true\n"
              "showBanner 2\n"
              "showInters\n"
              "showInters slot7\n"
              "onEvent level_start 关卡3 4");
    const JavaValue sum = Call("sum", JavaType::Long, {std::vector<std::int64_t>{1, 2, 5000000000LL}, std::int64_t{3}});
    EXPECT_EQ(std::get<std::int64_t>(sum), 5000000006LL);
}

TEST_F(JniJavaBridgeTest, ResultsConvertToTheirTypes) {
    EXPECT_EQ(std::get<std::string>(Call("getAppChannel", JavaType::String)), "oppo_中文_😀");
    EXPECT_EQ(std::get<std::string>(Call("getGameBanhao", JavaType::String)), "") << "null gives empty";
    EXPECT_TRUE(std::get<bool>(Call("isVideoReady", JavaType::Bool)));
    EXPECT_EQ(std::get<int>(Call("getABChannelId", JavaType::Int)), 7);
}

TEST_F(JniJavaBridgeTest, TextRoundTripsIncludingBrokenUtf8) {
    const std::string text = "名字 😀 ok";
    EXPECT_EQ(std::get<std::string>(Call("checkSensitiveWord", JavaType::String, {text})), text);
    const std::string broken = "a\xff\xc0\x80z";
    EXPECT_EQ(std::get<std::string>(Call("checkSensitiveWord", JavaType::String, {broken})),
              "a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDz");
}

TEST_F(JniJavaBridgeTest, FailuresAreLoggedClearedAndNeverThrown) {
    EXPECT_TRUE(std::holds_alternative<std::monostate>(Call("noSuchMethod", JavaType::Void)));
    EXPECT_TRUE(Logs.ContainsText("java.lang.NoSuchMethodError"));
    // Right name, wrong shape is a different method.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(Call("showBanner", JavaType::Void, {std::string("2")})));
    Logs.Clear();
    Call("goFeedBack", JavaType::Void);
    EXPECT_TRUE(Logs.Contains(LogLevel::Error,
                              "Java exception in com.orvsdk.plug.game.OrvSDKPlug.goFeedBack()V: "
                              "java.lang.IllegalStateException: feedback is closed"));
    EXPECT_EQ(std::get<int>(Call("getABChannelId", JavaType::Int)), 7) << "the exception was cleared";
    EXPECT_EQ(Bridge->NewObject("com.orvsdk.plug.game.Missing"), 0u);
    EXPECT_TRUE(Logs.ContainsText("java.lang.NoClassDefFoundError"));
}

TEST_F(JniJavaBridgeTest, WrappersAndMessagesTravelTheFullPath) {
    OrvSDKManager::Reset();
    OrvSDKManager::Instance().SetJavaBridge(Bridge.get());
    OrvSDKManager::InitSDK();
    AdsManager& ads = *AdsManager::Instance();
    std::vector<std::string> codes;
    ads.AddVideoPlayOver([&](const std::string& code) { codes.push_back(code); });

    EXPECT_TRUE(ads.IsVideoReady());
    EXPECT_EQ(AppUserManager::Instance()->GetABChannelId(), 7);
    ads.ShowVideoAds();
    EXPECT_TRUE(TimeModule::IsLookVideo);
    // Java answered during the call; the answer waits for the game's thread.
    EXPECT_TRUE(codes.empty());
    EXPECT_EQ(Bridge->PendingMessageCount(), 1);
    EXPECT_EQ(Bridge->DispatchPendingMessages(), 1);
    EXPECT_EQ(codes, std::vector<std::string>{"0"});
    EXPECT_FALSE(TimeModule::IsLookVideo);
}

TEST_F(JniJavaBridgeTest, MessagesFromAnotherJavaThreadArrive) {
    OrvSDKManager::Reset();
    OrvSDKManager::Instance().SetJavaBridge(Bridge.get());
    OrvSDKManager::InitSDK();
    std::string bought;
    IAPManager::Instance()->AddOnPurchaseSucceed(
        [&](const std::string& order, const std::string& product) { bought = order + " " + product; });
    IAPManager::Instance()->BuyProduct("gold100", "e");
    Bridge->DispatchPendingMessages();
    EXPECT_EQ(bought, "J1 gold100");
}

TEST(JniStringsTest, Utf8AndUtf16Convert) {
    struct Case {
        std::string Utf8;
        std::u16string Utf16;
    };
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
    EXPECT_EQ(Utf16ToUtf8(u"\xD83D"), "\xEF\xBF\xBD") << "a lone surrogate";
}

}  // namespace
}  // namespace OrvSDK::testing
