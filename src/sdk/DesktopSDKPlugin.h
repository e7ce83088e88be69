#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/app/Scheduler.h"
#include "sdk/DesktopAdOverlay.h"
#include "sdk/DesktopSDKSettings.h"
#include "sdk/IJavaBridge.h"

namespace OrvSDK {

// The makers' plug-in as a desktop stands in for it: the same Java class and static methods, answered with the
// same JSON messages after realistic delays, so the game's message handling is the code that ships.
class DesktopSDKPlugin final : public IJavaBridge {
public:
    static constexpr const char* ClassName = "com.orvsdk.plug.game.OrvSDKPlug";
    // Result codes of a rewarded video: watched to the end, closed early, none loaded.
    static constexpr const char* VideoRewardedCode = "0";
    static constexpr const char* VideoClosedEarlyCode = "1";
    static constexpr const char* VideoNotReadyCode = "-1";

    struct CallRecord {
        std::string Method;
        std::vector<JavaArg> Args;
    };

    DesktopSDKPlugin(platform::Scheduler& scheduler, DesktopSDKSettings settings = {});
    ~DesktopSDKPlugin() override;
    DesktopSDKPlugin(const DesktopSDKPlugin&) = delete;
    DesktopSDKPlugin& operator=(const DesktopSDKPlugin&) = delete;

    ObjectId NewObject(const std::string& className) override;
    void DeleteObject(ObjectId object) override;
    JavaValue CallStatic(ObjectId object, const std::string& method, JavaType result,
                         const std::vector<JavaArg>& args) override;
    void SetMessageSink(MessageSink sink) override { m_Sink = std::move(sink); }

    DesktopSDKSettings& Settings() { return m_Settings; }
    const DesktopAdOverlay& Overlay() const { return m_Overlay; }
    bool IsBannerVisible() const { return m_BannerVisible; }
    int BannerPos() const { return m_BannerPos; }
    bool IsNativeAdVisible() const { return m_NativeVisible; }
    bool IsStarted() const { return m_Started; }
    int InterstitialInterval() const { return m_InterstitialInterval; }
    const std::vector<CallRecord>& Calls() const { return m_Calls; }

    // Whether a match is running now; while one is, interstitials are not shown (HoldInterstitialsInMatch).
    void SetMatchRunning(std::function<bool()> running) { m_MatchRunning = std::move(running); }

    // The player's close button: a video closed early gives no reward.
    void CloseShowingAd();
    // The player taps the showing ad.
    void ClickShowingAd();

private:
    using Method = std::function<JavaValue(const std::vector<JavaArg>&)>;

    void RegisterMethods();
    void Register(const std::string& name, JavaType result, std::vector<JavaArg> shape, Method method);
    void Post(const std::string& handler, const std::string& json, float seconds);
    void PostCode(const std::string& handler, const std::string& code, float seconds);
    void Deliver(const std::string& handler, const std::string& json);

    void StartSDK(bool splash, bool interstitial, bool video);
    void LoadVideo();
    void LoadInterstitial();
    void ShowOverlay(DesktopAdKind kind, float seconds, std::string slotId = {});
    void Tick();
    void FinishOverlay(bool byPlayer);
    void PlayVideo();
    void ShowInterstitial(std::string slotId);
    void ShowBanner(int pos);
    void HideBanner();
    void ShowNativeAd();
    void RemoveNativeAd();
    void BackPressed();
    void BuyProduct(const std::string& productId);

    platform::Scheduler& m_Scheduler;
    DesktopSDKSettings m_Settings;
    MessageSink m_Sink;
    std::function<bool()> m_MatchRunning;
    std::map<std::string, Method> m_Methods;  // by name and descriptor
    std::map<ObjectId, std::string> m_Objects;
    ObjectId m_NextObject = 1;
    std::vector<CallRecord> m_Calls;

    bool m_Started = false;
    bool m_VideoEnabled = false;
    bool m_InterstitialEnabled = false;
    bool m_VideoReady = false;
    bool m_InterstitialReady = false;
    platform::Scheduler::Handle m_VideoLoad = 0;
    platform::Scheduler::Handle m_InterstitialLoad = 0;
    DesktopAdOverlay m_Overlay;
    platform::Scheduler::Handle m_OverlayStep = 0;
    bool m_BannerVisible = false;
    int m_BannerPos = 0;
    bool m_NativeVisible = false;
    int m_InterstitialInterval = 0;
    int m_OrderCount = 0;
};

}  // namespace OrvSDK
