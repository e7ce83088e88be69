/*
 * Owns the ad, purchase, user and report managers and passes incoming plug-in messages to them.
 * InitSDK creates the managers with the stored platform and bridge; SetPlatform and SetJavaBridge
 * may come before or after it, since they store the value and refresh the managers that exist. An
 * incoming message travels from the bridge's sink to SendMessage, which finds the handler name in
 * the routing tables and calls the manager method of the same name.
 */
#include "sdk/OrvSDKManager.h"

#include <array>

#include "platform/base/Log.h"
#include "sdk/TimeModule.h"

namespace OrvSDK {

namespace {

using Route = void (*)(OrvSDKManager&, const std::string&);

// Pairs a message name with a function that calls the matching method. The function does not check
// that the manager exists; SendMessage does so before it searches a table.
struct HandlerRoute {
    std::string_view Name;
    Route Deliver;
};

// A message for a manager that is not on the object is dropped, as the plug-in's addressing would drop it.
#define ORV_ADS_ROUTE(name)                                                      \
    HandlerRoute {                                                               \
#name, [](OrvSDKManager & m, const std::string& d) { m.Ads()->name(d); } \
    }
// The macro argument serves as both the message text and the method name, so the two cannot drift
// apart.
#define ORV_USER_ROUTE(name)                                                         \
    HandlerRoute {                                                                   \
#name, [](OrvSDKManager & m, const std::string& d) { m.AppUser()->name(d); } \
    }
#define ORV_IAP_ROUTE(name)                                                      \
    HandlerRoute {                                                               \
#name, [](OrvSDKManager & m, const std::string& d) { m.IAP()->name(d); } \
    }

// A new ad message needs an entry here as well as a method on the ad manager; without the entry it
// is reported as having no receiver.
const std::array kAdsRoutes = {
    ORV_ADS_ROUTE(onVideoRewardedCallback),
    ORV_ADS_ROUTE(onVideoRewardedCallbackIOS),
    ORV_ADS_ROUTE(onSplashShowCallback),
    ORV_ADS_ROUTE(onSplashCloseCallback),
    ORV_ADS_ROUTE(onSplashClickCallback),
    ORV_ADS_ROUTE(onBannerShowCallback),
    ORV_ADS_ROUTE(onBannerCloseCallback),
    ORV_ADS_ROUTE(onBannerClickCallback),
    ORV_ADS_ROUTE(onInterstitialShowCallback),
    ORV_ADS_ROUTE(onInterstitialCloseCallback),
    ORV_ADS_ROUTE(onInterstitialClickCallback),
    ORV_ADS_ROUTE(onReceiveNativeAdSuccessCallback),
    ORV_ADS_ROUTE(onReceiveNativeAdFailedCallback),
    ORV_ADS_ROUTE(onShowNativeAdCallback),
    ORV_ADS_ROUTE(onClickNativeAdCallback),
    ORV_ADS_ROUTE(onNativeAdCloseCallback),
    ORV_ADS_ROUTE(onNativeAdVisibleCallback),
    ORV_ADS_ROUTE(onBackPressedCallback),
    ORV_ADS_ROUTE(onBackPressedCallbackIOS),
};

// The spelling "Faild" is part of the message name and must match what the sender uses.
const std::array kUserRoutes = {
    ORV_USER_ROUTE(onLoginSuccessCallback),          ORV_USER_ROUTE(onLoginFaildCallback),
    ORV_USER_ROUTE(onSwitchLoginSuccessCallback),    ORV_USER_ROUTE(onSwitchLoginFaildCallback),
    ORV_USER_ROUTE(onLoginSuccessCallbackIOS),       ORV_USER_ROUTE(onLoginFaildCallbackIOS),
    ORV_USER_ROUTE(onSwitchLoginSuccessCallbackIOS), ORV_USER_ROUTE(onSwitchLoginFaildCallbackIOS),
};

const std::array kIAPRoutes = {
    ORV_IAP_ROUTE(onPayResultCallback),
    ORV_IAP_ROUTE(getFailedOrdersByPlatCallback),
    ORV_IAP_ROUTE(onNotifyResultCallback),
};

#undef ORV_ADS_ROUTE
#undef ORV_USER_ROUTE
#undef ORV_IAP_ROUTE

// Returns a pointer into the static table, valid for the whole run, or null when no name matches
// exactly. The search is linear, over at most a few dozen entries.
template <std::size_t N>
const HandlerRoute* FindRoute(const std::array<HandlerRoute, N>& routes, std::string_view name) {
    for (const HandlerRoute& route : routes) {
        if (route.Name == name) {
            return &route;
        }
    }
    return nullptr;
}

}  // namespace

// Creates the manager on first use but none of its components; those come with InitSDK.
OrvSDKManager& OrvSDKManager::Instance() {
    if (m_Instance == nullptr) {
        m_Instance.reset(new OrvSDKManager());
    }
    return *m_Instance;
}

// The video flag is static and would otherwise carry its value over to the next manager.
void OrvSDKManager::Reset() {
    m_Instance.reset();
    TimeModule::IsLookVideo = false;
}

void OrvSDKManager::InitSDK() {
    OrvSDKManager& manager = Instance();
    // Must come before the AddComponent calls, which refuse to create anything until the object is
    // marked as present.
    manager.FindOrCreateGameObject();
    manager.AddComponent(manager.m_Ads, manager.m_Platform, manager.m_Bridge);
    manager.AddComponent(manager.m_IAP, manager.m_Platform, manager.m_Bridge);
    manager.AddComponent(manager.m_AppUser, manager.m_Platform, manager.m_Bridge);
    manager.AddComponent(manager.m_Report);
}

void OrvSDKManager::FindOrCreateGameObject() {
    // The object survives scene changes by living here, outside every scene.
    m_HasGameObject = true;
}

template <typename T, typename... A>
void OrvSDKManager::AddComponent(std::unique_ptr<T>& slot, A&&... args) {
    if (!m_HasGameObject) {
        platform::Log::Error("OrvSDKManager对象未找到");
        return;
    }
    // A filled slot is left alone, so a second InitSDK keeps the existing managers and their
    // registered handlers.
    if (slot == nullptr) {
        slot = std::make_unique<T>(std::forward<A>(args)...);
    }
}

// The bridge is stored as a plain pointer and not owned, so it has to stay alive while the
// managers use it.
void OrvSDKManager::SetJavaBridge(IJavaBridge* bridge) {
    m_Bridge = bridge;
    if (m_Bridge != nullptr) {
        // Looked up at delivery, so a message that outlives a Reset reaches the current object or none.
        m_Bridge->SetMessageSink([](const std::string& handler, const std::string& data) {
            // Instance would create a manager when none exists, so this test keeps a late message
            // from bringing one back after a Reset.
            if (HasInstance()) {
                Instance().SendMessage(handler, data);
            }
        });
    }
    // Existing managers still hold wrappers made for the previous bridge; they are rebuilt here,
    // also when the new bridge is null.
    RefreshPlatforms();
}

void OrvSDKManager::SetPlatform(SDKPlatform platform) {
    m_Platform = platform;
    RefreshPlatforms();
}

// Managers not yet created are skipped; InitSDK later builds them from the same stored platform
// and bridge.
void OrvSDKManager::RefreshPlatforms() {
    if (m_Ads) {
        m_Ads->UsePlatform(m_Platform, m_Bridge);
    }
    if (m_IAP) {
        m_IAP->UsePlatform(m_Platform, m_Bridge);
    }
    if (m_AppUser) {
        m_AppUser->UsePlatform(m_Platform, m_Bridge);
    }
}

// Searches the ad, user and purchase tables in that order and stops at the first match. Before
// InitSDK no table is searched, so any message gives a warning and false. True means that a method
// was called, not that it accepted the data: onPayResultCallback with an empty code still counts
// as delivered.
bool OrvSDKManager::SendMessage(std::string_view handler, const std::string& data) {
    const HandlerRoute* route = nullptr;
    // A table is searched only if its manager exists, which is what lets the route use the manager
    // pointer unchecked.
    if (m_Ads != nullptr) {
        route = FindRoute(kAdsRoutes, handler);
    }
    if (route == nullptr && m_AppUser != nullptr) {
        route = FindRoute(kUserRoutes, handler);
    }
    if (route == nullptr && m_IAP != nullptr) {
        route = FindRoute(kIAPRoutes, handler);
    }
    if (route == nullptr) {
        platform::Log::Warning("SendMessage {0} has no receiver!", handler);
        return false;
    }
    route->Deliver(*this, data);
    return true;
}

// Lists the names in routing order, whether or not the managers exist, so a listed name can still
// be undeliverable before InitSDK.
std::vector<std::string> OrvSDKManager::HandlerNames() {
    std::vector<std::string> names;
    for (const auto& r : kAdsRoutes) {
        names.emplace_back(r.Name);
    }
    for (const auto& r : kUserRoutes) {
        names.emplace_back(r.Name);
    }
    for (const auto& r : kIAPRoutes) {
        names.emplace_back(r.Name);
    }
    return names;
}

}  // namespace OrvSDK
