#include <string>

#include "SdkFixture.h"
#include "platform/base/Random.h"

namespace OrvSDK::testing {
namespace {

// Random bytes and damaged copies of real messages through every handler: nothing may throw or crash, and a
// message either raises an event or is reported as invalid (login messages are passed on unparsed).
class MessageFuzzTest : public SdkTest {};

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
                text.insert(at, 1, "{}[]\",:\\0-"[random.Range(0, 11)]);
                break;
            default:
                text = text.substr(0, at);
                break;
        }
    }
    return text;
}

TEST_F(MessageFuzzTest, RandomAndMutatedMessagesNeverBreakTheHandlers) {
    const std::vector<std::string> seeds = {
        R"({"code":"0"})",
        R"({"code":"-1","errorCode":"9","errorMsg":"cancel","prodId":"gold","orvOrderNo":"A1"})",
        R"({"code":"0","FailedOrderList":[{"orderNo":"A1","platStatus":"1","clientStatus":"0"}]})",
        R"({"code":"0","nested":{"a":[1,2,{"b":null}]},"u":"\u4e2d"})",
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
    for (int round = 0; round < 4000; ++round) {
        std::string data;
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
            continue;
        }
        SCOPED_TRACE(handler);
        Logs.Clear();
        const int before = events;
        EXPECT_NO_THROW(Send(handler, data));
        const bool invalid = Logs.Count("callback data invalid") == 1;
        // Codes other than "0" and "-1" are accepted but raise nothing for payments; every other outcome is exclusive.
        EXPECT_FALSE(invalid && events != before);
    }
}

}  // namespace
}  // namespace OrvSDK::testing
