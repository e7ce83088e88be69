// A native SDK message is outside input: the first byte picks the handler, the rest is its payload. Every handler
// must parse it or report it invalid, never throw.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "sdk/IJavaBridge.h"
#include "sdk/OrvSDKManager.h"

namespace {

// Answers every call with nothing, as a device without the Java side would.
class SilentBridge final : public OrvSDK::IJavaBridge {
public:
    ObjectId NewObject(const std::string&) override { return ++m_Next; }
    void DeleteObject(ObjectId) override {}
    OrvSDK::JavaValue CallStatic(ObjectId, const std::string&, OrvSDK::JavaType,
                                 const std::vector<OrvSDK::JavaArg>&) override {
        return {};
    }
    void SetMessageSink(MessageSink) override {}

private:
    ObjectId m_Next = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static SilentBridge bridge;
    static const std::vector<std::string> handlers = [] {
        platform::Log::SetSink([](const platform::LogEntry&) {});
        OrvSDK::OrvSDKManager::Instance().SetJavaBridge(&bridge);
        OrvSDK::OrvSDKInitializer::Initialize();
        return OrvSDK::OrvSDKManager::HandlerNames();
    }();
    if (size == 0 || handlers.empty()) {
        return 0;
    }
    const std::string& handler = handlers[data[0] % handlers.size()];
    OrvSDK::OrvSDKManager::Instance().SendMessage(handler,
                                                  std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    return 0;
}
