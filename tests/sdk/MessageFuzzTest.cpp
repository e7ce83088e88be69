#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "SDKFixture.h"
#include "platform/base/Random.h"

namespace OrvSDK::testing {
namespace {

// Random bytes and damaged copies of real messages through every handler: nothing may throw or crash, and a
// message either raises an event or is reported as invalid (login messages are passed on unparsed).
class MessageFuzzTest : public SDKTest {};

// Applies one to five small edits to its own copy of the text, since the upper bound of Range is
// exclusive. It stops early once the text is empty, because no position is left to edit.
std::string Mutate(platform::Random& random, std::string text) {
    const int edits = random.Range(1, 6);
    for (int e = 0; e < edits && !text.empty(); ++e) {
        const auto at = static_cast<std::size_t>(random.Range(0, static_cast<int>(text.size())));
        switch (random.Range(0, 4)) {
            case 0:
                text[at] = static_cast<char>(random.Range(0, 256));
                break;
            case 1:
                text.erase(at, 1);
                break;
            case 2:
                // The literal has ten characters plus its terminating zero, so indexes 0 to 10 are
                // all valid and a zero byte is sometimes inserted as well.
                text.insert(at, 1, "{}[]\",:\\0-"[random.Range(0, 11)]);
                break;
            default:
                text = text.substr(0, at);
                break;
        }
    }
    return text;
}

// What a message must lead to, worked out from the JSON on its own: -1 for "callback data invalid", else the
// number of events it raises.
int ExpectedOutcome(const std::string& handler, const std::string& data) {
    // With exceptions turned off, broken text yields a discarded value. That is not an object, so
    // it falls through to an empty code and -1.
    const auto json = nlohmann::json::parse(data, nullptr, false);
    std::string code;
    if (json.is_object() && json.contains("code")) {
        const auto& value = json["code"];
        // Text is taken as it is and a whole number is written out, so "-1" and -1 mean the same.
        // Fractions, booleans, null and nested values count as no code.
        code = value.is_string() ? value.get<std::string>() : value.is_number_integer() ? value.dump() : "";
    }
    if (code.empty()) {
        return -1;
    }
    if (handler == "onPayResultCallback" || handler == "onNotifyResultCallback") {
        // Success and failure raise one event each, while another code is valid but raises none.
        return code == "0" || code == "-1" ? 1 : 0;
    }
    if (handler == "getFailedOrdersByPlatCallback") {
        return code == "0" ? 1 : 0;
    }
    return 1;
}

TEST_F(MessageFuzzTest, RandomAndMutatedMessagesNeverBreakTheHandlers) {
    const std::vector<std::string> seeds = {
        R"({"code":"0"})",
        R"({"code":"-1","errorCode":"9","errorMsg":"cancel","prodId":"gold","orvOrderNo":"A1"})",
        R"({"code":"0","FailedOrderList":[{"orderNo":"A1","platStatus":"1","clientStatus":"0"}]})",
        R"({"code":"0","nested":{"a":[1,2,{"b":null}]},"u":"\u4e2d"})",
        R"({"code":-1,"errorMsg":"x"})",
    };
    int events = 0;
    Ads().AddVideoPlayOver([&](const std::string&) { ++events; });
    Ads().AddAdsCallBack([&](const std::string&, EAdsCallBack) { ++events; });
    Ads().AddBackPressed([&](const std::string&) { ++events; });
    IAP().AddOnPurchaseSucceed([&](const std::string&, const std::string&) { ++events; });
    IAP().AddOnPurchaseFailed([&](const std::string&, const std::string&) { ++events; });
    IAP().AddOnFailedOrderCallBack([&](const std::string&) { ++events; });
    IAP().AddNotifyResultSucceed([&] { ++events; });
    IAP().AddNotifyResultFailed([&](const std::string&, const std::string&, const std::string&) { ++events; });

    platform::Random random(20240611);
    const std::vector<std::string> handlers = OrvSDKManager::HandlerNames();
    int invalidSeen = 0;
    int validSeen = 0;
    for (int round = 0; round < 4000; ++round) {
        std::string data;
        // A third of the rounds use raw bytes, which hardly ever parse; the others start from real
        // messages to get deeper into the handlers.
        if (round % 3 == 0) {
            data.resize(static_cast<std::size_t>(random.Range(0, 64)));
            for (char& c : data) {
                c = static_cast<char>(random.Range(0, 256));
            }
        } else {
            data = Mutate(random, seeds[static_cast<std::size_t>(random.Range(0, static_cast<int>(seeds.size())))]);
        }
        const std::string& handler =
            handlers[static_cast<std::size_t>(random.Range(0, static_cast<int>(handlers.size())))];
        if (handler.find("Login") != std::string::npos) {
            continue;  // passed on unparsed
        }
        SCOPED_TRACE(handler + " " + data);
        // The log is emptied and the counter noted for each message, so both checks below concern
        // this message alone.
        Logs.Clear();
        const int before = events;
        EXPECT_NO_THROW(Send(handler, data));
        const int expected = ExpectedOutcome(handler, data);
        EXPECT_EQ(Logs.Count("callback data invalid"), expected < 0 ? 1 : 0);
        // An expected -1 means no events, hence the lower limit of zero.
        EXPECT_EQ(events - before, std::max(expected, 0));
        (expected < 0 ? invalidSeen : validSeen) += 1;
    }
    // The mutations must exercise both outcomes, or the test proves nothing.
    EXPECT_GT(invalidSeen, 500);
    EXPECT_GT(validSeen, 50);
}

}  // namespace
}  // namespace OrvSDK::testing
