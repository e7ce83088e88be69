#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/AdsManager.h"
#include "sdk/AppUserManager.h"
#include "sdk/IAPManager.h"
#include "sdk/IJavaBridge.h"
#include "sdk/ReportManager.h"
#include "sdk/SDKPlatform.h"

namespace OrvSDK {

// Holds the SDK's persistent object "OrvSDKManager" and the managers on it, and delivers the plug-in's messages to
// them by handler name, the way the plug-in addresses that object.
class OrvSDKManager {
public:
    static constexpr const char* GameObjectName = "OrvSDKManager";

    static OrvSDKManager& Instance();
    static bool HasInstance() { return m_Instance != nullptr; }
    // Drops the singleton, its managers and the video-watching flag: the next use starts from a clean world.
    static void Reset();

    // Finds or creates the persistent object and adds each manager that is not there yet.
    static void InitSDK();

    // The Java side the Android wrappers talk to (nullptr: none). Its messages are routed into SendMessage. The
    // wrappers release their Java objects through it, so it must outlive Reset or be replaced before it goes.
    void SetJavaBridge(IJavaBridge* bridge);
    IJavaBridge* JavaBridge() const { return m_Bridge; }
    void SetPlatform(SDKPlatform platform);
    SDKPlatform Platform() const { return m_Platform; }

    bool HasGameObject() const { return m_HasGameObject; }

    // A message of the plug-in for the handler of that name. False (logged) when no manager on the object has it.
    bool SendMessage(std::string_view handler, const std::string& data);
    // Every handler name the object answers to.
    static std::vector<std::string> HandlerNames();

    AdsManager* Ads() const { return m_Ads.get(); }
    AppUserManager* AppUser() const { return m_AppUser.get(); }
    IAPManager* IAP() const { return m_IAP.get(); }
    ReportManager* Report() const { return m_Report.get(); }

private:
    OrvSDKManager() = default;

    void FindOrCreateGameObject();
    template <typename T, typename... A>
    void AddComponent(std::unique_ptr<T>& slot, A&&... args);
    void RefreshPlatforms();

    static inline std::unique_ptr<OrvSDKManager> m_Instance;

    bool m_HasGameObject = false;
    IJavaBridge* m_Bridge = nullptr;
    SDKPlatform m_Platform = SDKPlatform::Android;
    std::unique_ptr<AdsManager> m_Ads;
    std::unique_ptr<IAPManager> m_IAP;
    std::unique_ptr<AppUserManager> m_AppUser;
    std::unique_ptr<ReportManager> m_Report;
};

// Runs once at application start.
class OrvSDKInitializer {
public:
    static void Initialize() { OrvSDKManager::InitSDK(); }
};

}  // namespace OrvSDK
