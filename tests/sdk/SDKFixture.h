#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "sdk/IJavaBridge.h"
#include "sdk/OrvSDKManager.h"

namespace OrvSDK::testing {

// Records what the wrappers ask of the Java side and answers from a table.
class FakeJavaBridge final : public IJavaBridge {
public:
    struct Call {
        std::string Method;
        std::string Signature;
        std::vector<JavaArg> Args;
    };

    bool ClassAvailable = true;
    std::map<std::string, JavaValue> Results;  // by method name
    std::vector<Call> Calls;
    std::vector<std::string> Created;
    int Live = 0;
    MessageSink Sink;

    ObjectId NewObject(const std::string& className) override {
        Created.push_back(className);
        if (!ClassAvailable) {
            return 0;
        }
        ++Live;
        return m_Next++;
    }
    void DeleteObject(ObjectId) override { --Live; }
    JavaValue CallStatic(ObjectId, const std::string& method, JavaType result,
                         const std::vector<JavaArg>& args) override {
        Calls.push_back({method, JavaSignature(result, args), args});
        const auto it = Results.find(method);
        return it != Results.end() ? it->second : JavaValue{};
    }
    void SetMessageSink(MessageSink sink) override { Sink = std::move(sink); }

private:
    ObjectId m_Next = 1;
};

class SDKTest : public ::testing::Test {
protected:
    void SetUp() override {
        OrvSDKManager::Reset();
        OrvSDKManager::Instance().SetJavaBridge(&Bridge);
        OrvSDKInitializer::Initialize();
    }
    void TearDown() override { OrvSDKManager::Reset(); }

    AdsManager& Ads() { return *AdsManager::Instance(); }
    AppUserManager& User() { return *AppUserManager::Instance(); }
    IAPManager& IAP() { return *IAPManager::Instance(); }
    bool Send(const std::string& handler, const std::string& data) {
        return OrvSDKManager::Instance().SendMessage(handler, data);
    }

    FakeJavaBridge Bridge;
    platform::LogCapture Logs;
};

}  // namespace OrvSDK::testing
