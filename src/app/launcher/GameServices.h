#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "analytics/DesktopSocialSDK.h"
#include "app/launcher/UIMaskService.h"

namespace OrvSDK {
class DesktopSDKPlugin;
}  // namespace OrvSDK

namespace platform {
class Application;
class UIManager;
}  // namespace platform

namespace arena {

class AdComponent;
class DesktopNativeDevice;
class NativeComponent;

// The game's own services and the outside SDKs behind them, created in the start-up order: the SDK bridge on the
// simulated plug-in, the analytics hub, the social SDK, the ad and native components and the UI mask (the
// composition points GameEntry at them). Shutdown takes them down in the reverse order; the plug-in goes last,
// because the SDK's wrappers release their objects through it.
class GameServices {
public:
    struct Options {
        // Headless runs take the plug-in's instant answers; windowed ones read the data folder's settings file.
        bool Headless = true;
        // Where the analytics events and the plug-in's settings file live.
        std::filesystem::path DataDirectory;
        // `--ads`: "off", "short" or "full" over the settings file's (and the headless) choice; empty keeps it.
        std::string Ads;
    };

    GameServices(platform::Application& app, platform::UIManager& ui);
    ~GameServices();
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    // GameEntry::Event, Scheduler and Setting must be set. Does nothing when started already.
    void Start(const Options& options);
    // Per frame with real time: ads and toasts run on while the game is paused.
    void Update(float realElapseSeconds);
    // Unregisters and destroys everything Start made. Safe to call twice.
    void Shutdown();

    bool Started() const { return m_Started; }
    OrvSDK::DesktopSDKPlugin* Plugin() const { return m_Plugin.get(); }
    AdComponent* AD() const { return m_AD.get(); }
    NativeComponent* Native() const { return m_Native.get(); }
    DesktopNativeDevice* NativeDevice() const { return m_NativeDevice; }
    DesktopSocialSDK& Social() { return m_Social; }
    UIMaskService& Mask() { return m_Mask; }

private:
    void StartSDK(const Options& options);
    void StartAnalytics(const Options& options);

    platform::Application& m_App;
    std::unique_ptr<OrvSDK::DesktopSDKPlugin> m_Plugin;
    DesktopSocialSDK m_Social;
    std::unique_ptr<AdComponent> m_AD;
    std::unique_ptr<NativeComponent> m_Native;
    DesktopNativeDevice* m_NativeDevice = nullptr;  // owned by m_Native
    UIMaskService m_Mask;
    bool m_Started = false;
};

}  // namespace arena
