#include <nlohmann/json.hpp>

#include "SDKFixture.h"
#include "sdk/TimeModule.h"

namespace OrvSDK::testing {
namespace {

using platform::LogLevel;

// Every event the managers raise, as one readable line each.
class MessageHandlerTest : public SDKTest {
protected:
    void SetUp() override {
        SDKTest::SetUp();
        Ads().AddVideoPlayOver([this](const std::string& code) { Events.push_back("VideoPlayOver " + code); });
        Ads().AddAdsCallBack([this](const std::string& code, EAdsCallBack kind) {
            Events.push_back(std::string("AdsCallBack ") + EAdsCallBackName(kind) + " " + code);
        });
        Ads().AddBackPressed([this](const std::string& code) { Events.push_back("BackPressed " + code); });
        User().AddLoginSuccessCallback([this](const std::string& d) { Events.push_back("LoginSuccess " + d); });
        User().AddLoginFaildCallback([this](const std::string& d) { Events.push_back("LoginFaild " + d); });
        User().AddSwitchLoginSuccessCallback([this](const std::string& d) { Events.push_back("SwitchSuccess " + d); });
        User().AddSwitchLoginFaildCallback([this](const std::string& d) { Events.push_back("SwitchFaild " + d); });
        IAP().AddOnPurchaseSucceed([this](const std::string& order, const std::string& prod) {
            Events.push_back("PurchaseSucceed " + order + " " + prod);
        });
        IAP().AddOnPurchaseFailed([this](const std::string& msg, const std::string& prod) {
            Events.push_back("PurchaseFailed " + msg + " " + prod);
        });
        IAP().AddOnFailedOrderCallBack([this](const std::string& json) { Events.push_back("FailedOrder " + json); });
        IAP().AddNotifyResultSucceed([this] { Events.push_back("NotifySucceed"); });
        IAP().AddNotifyResultFailed([this](const std::string& a, const std::string& b, const std::string& c) {
            Events.push_back("NotifyFailed " + a + " " + b + " " + c);
        });
    }

    // Lines stand in the order the events were raised. An empty payload leaves the trailing space,
    // as in "SwitchSuccess ".
    std::vector<std::string> Events;
};

struct MessageCase {
    const char* Handler;
    const char* Data;
    // The complete list of events, so an empty one means that the message must raise none.
    std::vector<std::string> Expected;
    const char* Log;  // a line that must be logged, or nullptr
};

TEST_F(MessageHandlerTest, MessagesRaiseTheirEvents) {
    // Some rows show rules that are easy to miss. A numeric code 0 reads the same as "0". Payment
    // and notify codes other than 0 and -1 are logged but raise nothing. Missing fields become
    // empty text, hence the two spaces in "PurchaseFailed  ". A failed notify passes its message
    // as both first and third argument, with the error code between them. An empty order list
    // still counts as a list, so its code changes from "0" to the number 1.
    const std::vector<MessageCase> cases = {
        {"onVideoRewardedCallback", R"({"code":"0"})", {"VideoPlayOver 0"}, "广告回调Code: 0"},
        {"onVideoRewardedCallback", R"({"code":"3","extra":[1,2]})", {"VideoPlayOver 3"}, nullptr},
        {"onVideoRewardedCallback", R"({"code":0})", {"VideoPlayOver 0"}, nullptr},
        {"onVideoRewardedCallbackIOS", R"({"code":"0"})", {"VideoPlayOver 0"}, nullptr},
        {"onBannerShowCallback",
         R"({"code":"0"})",
         {"AdsCallBack onBannerShowCallback 0"},
         "onBannerShowCallback广告回调Code: 0"},
        {"onInterstitialCloseCallback", R"({"code":"-1"})", {"AdsCallBack onInterstitialCloseCallback -1"}, nullptr},
        {"onBackPressedCallback", R"({"code":"0"})", {"BackPressed 0"}, "PressedCallback Code: 0"},
        {"onBackPressedCallbackIOS", R"({"code":"1"})", {"BackPressed 1"}, nullptr},
        {"onLoginSuccessCallback", R"({"uid":"7"})", {R"(LoginSuccess {"uid":"7"})"}, nullptr},
        {"onLoginFaildCallback", "not json at all", {"LoginFaild not json at all"}, nullptr},
        {"onSwitchLoginSuccessCallbackIOS", "", {"SwitchSuccess "}, nullptr},
        {"onSwitchLoginFaildCallback", "x", {"SwitchFaild x"}, nullptr},
        {"onPayResultCallback",
         R"({"code":"0","orvOrderNo":"A1","prodId":"gold","errorMsg":"no"})",
         {"PurchaseSucceed A1 gold"},
         "购买回调Code: 0"},
        {"onPayResultCallback",
         R"({"code":"-1","errorCode":"9","errorMsg":"cancel","prodId":"gold"})",
         {"PurchaseFailed cancel gold"},
         nullptr},
        {"onPayResultCallback", R"({"code":"-1"})", {"PurchaseFailed  "}, nullptr},
        {"onPayResultCallback", R"({"code":"1","orvOrderNo":"A1","prodId":"gold"})", {}, "购买回调Code: 1"},
        {"onNotifyResultCallback", R"({"code":"0"})", {"NotifySucceed"}, "通知平台回调Code: 0"},
        {"onNotifyResultCallback",
         R"({"code":"-1","errorCode":"12","errorMsg":"late"})",
         {"NotifyFailed late 12 late"},
         nullptr},
        {"onNotifyResultCallback", R"({"code":"2"})", {}, nullptr},
        {"getFailedOrdersByPlatCallback", R"({"code":"5","FailedOrderList":[]})", {}, "获得失败订单数据回调Code: 5"},
        // Only a list counts as one: anything else under the key passes through as it came.
        {"getFailedOrdersByPlatCallback",
         R"({"code":"0","FailedOrderList":null})",
         {R"(FailedOrder {"code":"0","FailedOrderList":null})"},
         nullptr},
        {"getFailedOrdersByPlatCallback",
         R"({"code":"0","FailedOrderList":[]})",
         {R"(FailedOrder {"code":1,"FailedOrderList":[]})"},
         nullptr},
    };
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(std::string(c.Handler) + " " + c.Data);
        Events.clear();
        Logs.Clear();
        EXPECT_TRUE(Send(c.Handler, c.Data));
        EXPECT_EQ(Events, c.Expected);
        if (c.Log != nullptr) {
            // Counted and not just searched for, so a line logged twice fails as well.
            EXPECT_EQ(Logs.Count(c.Log), 1);
        }
        EXPECT_EQ(Logs.Count("callback data invalid"), 0);
    }
}

// Ad messages are named after their enum member, so walking the values from 0 to EAdsCallBackCount
// covers the kinds without a hand-written list. The last check makes sure that the name leads back
// to the same member.
TEST_F(MessageHandlerTest, EveryAdKindMapsToItsMember) {
    for (int i = 0; i < EAdsCallBackCount; ++i) {
        const auto kind = static_cast<EAdsCallBack>(i);
        SCOPED_TRACE(EAdsCallBackName(kind));
        Events.clear();
        EXPECT_TRUE(Send(EAdsCallBackName(kind), R"({"code":"0"})"));
        EXPECT_EQ(Events, std::vector<std::string>{std::string("AdsCallBack ") + EAdsCallBackName(kind) + " 0"});
        EXPECT_EQ(EAdsCallBackFromName(EAdsCallBackName(kind)), kind);
    }
}

TEST_F(MessageHandlerTest, BadDataEndsAsInvalidThroughEveryParsingHandler) {
    // Several entries are close to valid: an object wrapped in a string, a key with a capital
    // letter, text after the closing brace, a fractional code, bytes that are not UTF-8. The last
    // one is well-formed and has a code, so its 5000 nested arrays alone make it invalid: nesting
    // depth is limited. The run of 100000 open brackets must likewise end in an error and not
    // exhaust the stack.
    const std::vector<std::string> bad = {
        "",
        "not json",
        "[]",
        R"(["code","0"])",
        R"("{\"code\":\"0\"}")",
        "42",
        "0",
        "\"0\"",
        "null",
        "true",
        "{}",
        R"({"code":""})",
        R"({"code":null})",
        R"({"code":true})",
        R"({"code":{"v":"0"}})",
        R"({"code":["0"]})",
        R"({"code":1.5})",
        R"({"code":"0")",
        R"({"code":"0"} trailing)",
        R"({"Code":"0"})",
        "{\"code\":\"\xff\xfe\"}",
        std::string(100000, '['),
        "{\"a\":" + std::string(5000, '[') + std::string(5000, ']') + ",\"code\":\"0\"}",
    };
    // Gathers the handlers that parse their data. Login handlers are left out because they pass
    // any text on as it is, so bad data is no error for them.
    std::vector<std::string> handlers;
    for (int i = 0; i < EAdsCallBackCount; ++i) {
        handlers.emplace_back(EAdsCallBackName(static_cast<EAdsCallBack>(i)));
    }
    for (const char* h :
         {"onVideoRewardedCallback", "onVideoRewardedCallbackIOS", "onBackPressedCallback", "onBackPressedCallbackIOS",
          "onPayResultCallback", "getFailedOrdersByPlatCallback", "onNotifyResultCallback"}) {
        handlers.emplace_back(h);
    }
    for (const std::string& handler : handlers) {
        for (const std::string& data : bad) {
            // Cut to 40 characters, as the longest entry would flood the failure output.
            SCOPED_TRACE(handler + " " + data.substr(0, 40));
            Events.clear();
            Logs.Clear();
            EXPECT_TRUE(Send(handler, data));
            EXPECT_TRUE(Events.empty());
            // Exactly one report: a handler that goes on after the first error could log it again.
            EXPECT_EQ(Logs.Count("callback data invalid"), 1);
        }
    }
}

TEST_F(MessageHandlerTest, VideoMessageWithoutCodeClearsTheWatchingFlagOnly) {
    Ads().ShowVideoAds();
    ASSERT_TRUE(TimeModule::IsLookVideo);
    // The message is an object but has no code, so it fails after parsing. The flag must fall all
    // the same, or the game would go on as if the video were playing.
    Send("onVideoRewardedCallback", R"({"result":"done"})");
    EXPECT_FALSE(TimeModule::IsLookVideo);
    EXPECT_TRUE(Events.empty());
    EXPECT_TRUE(Logs.Contains(LogLevel::Error, "callback data invalid"));
}

TEST_F(MessageHandlerTest, ParsingLogsTheTextAndTheMap) {
    Send("onBannerClickCallback", R"({ "code" : "0", "b": 1 })");
    EXPECT_TRUE(Logs.ContainsText(R"(get callback data: { "code" : "0", "b": 1 })"));
    // The second log line is written from the parsed data: the spaces are gone, but "code" still
    // stands before "b", so keys keep their order instead of being sorted.
    EXPECT_TRUE(Logs.ContainsText(R"(解析的dic为:{"code":"0","b":1})"));
    // The back key handler logs the parsed data under a label of its own.
    Send("onBackPressedCallback", R"({"code":"0"})");
    EXPECT_TRUE(Logs.ContainsText(R"(解析的PressedCallbackdic为:{"code":"0"})"));
}

TEST_F(MessageHandlerTest, PurchaseMessagesLogTheirResultButNotTheirPayload) {
    const std::string payload = R"({"code":"0","orvOrderNo":"SECRET-ORDER","prodId":"gold","token":"tok-123"})";
    for (const char* handler : {"onPayResultCallback", "onNotifyResultCallback", "getFailedOrdersByPlatCallback"}) {
        SCOPED_TRACE(handler);
        Logs.Clear();
        EXPECT_TRUE(Send(handler, payload));
        for (const auto& entry : Logs.Entries()) {
            EXPECT_EQ(entry.Text.find("SECRET-ORDER"), std::string::npos) << entry.Text;
            EXPECT_EQ(entry.Text.find("tok-123"), std::string::npos) << entry.Text;
        }
        EXPECT_TRUE(Logs.ContainsText("get callback data: " + std::to_string(payload.size()) + " bytes, withheld"));
        EXPECT_TRUE(Logs.ContainsText("Code: 0"));
    }
}

TEST_F(MessageHandlerTest, FailedOrdersWithAListGetCodeOne) {
    Send("getFailedOrdersByPlatCallback", R"({"code":"0","FailedOrderList":[{"orderNo":"A1","platStatus":"1"}]})");
    ASSERT_EQ(Events.size(), 1u);
    // Strips the prefix added by the fixture, leaving the JSON that the subscriber received.
    const auto json = nlohmann::ordered_json::parse(Events[0].substr(std::string("FailedOrder ").size()));
    // The text "0" has become the number 1, while the orders in the list are kept.
    EXPECT_EQ(json["code"], 1);
    EXPECT_EQ(json["FailedOrderList"][0]["orderNo"], "A1");
}

TEST_F(MessageHandlerTest, FailedOrdersWithoutAListPassThroughUnchanged) {
    // The keys are deliberately out of alphabetical order, so parsing and writing the text again
    // with sorted keys would show up as a difference. Without a list the code stays "0" too.
    const std::string data = R"({"code":"0","z":"last","a":{"n":[1,2]}})";
    Send("getFailedOrdersByPlatCallback", data);
    ASSERT_EQ(Events.size(), 1u);
    EXPECT_EQ(Events[0], "FailedOrder " + data);
}

TEST_F(MessageHandlerTest, EventsReachEverySubscriberUntilRemoved) {
    int second = 0;
    const auto id = Ads().AddVideoPlayOver([&](const std::string&) { ++second; });
    Send("onVideoRewardedCallback", R"({"code":"0"})");
    EXPECT_TRUE(Ads().RemoveVideoPlayOver(id));
    Send("onVideoRewardedCallback", R"({"code":"0"})");
    // The first message reaches both subscribers and the second just the one from the fixture,
    // which gives 1 here and 2 lines in Events.
    EXPECT_EQ(second, 1);
    EXPECT_EQ(Events.size(), 2u);
    // An id works once: removing it again finds nothing and returns false.
    EXPECT_FALSE(Ads().RemoveVideoPlayOver(id));
}

TEST_F(MessageHandlerTest, UnknownHandlerIsDroppedWithAWarning) {
    // A false result is kept for names without a handler, even when the data itself is fine.
    EXPECT_FALSE(Send("onSomethingElse", R"({"code":"0"})"));
    EXPECT_TRUE(Logs.Contains(LogLevel::Warning, "SendMessage onSomethingElse has no receiver!"));
    EXPECT_TRUE(Events.empty());
}

TEST_F(MessageHandlerTest, MessagesComeInThroughTheBridgeSink) {
    // Set-up must have given the bridge a function to call, since platform messages enter through
    // it and not through Send.
    ASSERT_TRUE(Bridge.Sink);
    Bridge.Sink("onVideoRewardedCallback", R"({"code":"0"})");
    EXPECT_EQ(Events, std::vector<std::string>{"VideoPlayOver 0"});
    // A message that outlives the SDK object goes nowhere.
    OrvSDKManager::Reset();
    Bridge.Sink("onVideoRewardedCallback", R"({"code":"0"})");
    // The count stays at the one event from before the reset, and the late call itself must not
    // crash.
    EXPECT_EQ(Events.size(), 1u);
}

}  // namespace
}  // namespace OrvSDK::testing
