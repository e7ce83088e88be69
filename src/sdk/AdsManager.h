/*
 * Declares the meeting point between game code and the ad plug-in. Game code registers handlers
 * and issues requests here, and the plug-in's replies enter through the message methods as
 * strings. The manager owns both the current platform wrapper and the handler lists, so switching
 * the wrapper leaves registrations in place. The most recently built manager is the one reached
 * through Instance.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/CallbackList.h"
#include "sdk/EAdsCallBack.h"
#include "sdk/IAdsPlatform.h"
#include "sdk/IJavaBridge.h"
#include "sdk/SDKPlatform.h"

namespace OrvSDK {

// Ads of the native plug-in: the calls go out through the platform's wrapper, the results come back as messages.
class AdsManager {
public:
    // Key under which the message methods look up the result code in the parsed data.
    static constexpr const char* VideoCallBackCode = "code";

    using HandlerId = std::uint64_t;
    using CodeHandler = std::function<void(const std::string& code)>;
    using AdsHandler = std::function<void(const std::string& code, EAdsCallBack kind)>;

    // Registers the new object as the instance, so it must outlive any pointer that callers took
    // from Instance.
    AdsManager(SDKPlatform platform, IJavaBridge* bridge);
    ~AdsManager();
    // Copying is ruled out because the static pointer refers to one particular object and the
    // wrapper has a single owner.
    AdsManager(const AdsManager&) = delete;
    AdsManager& operator=(const AdsManager&) = delete;

    // nullptr until the SDK object has its ads component.
    static AdsManager* Instance() { return s_Instance; }

    // Picks the wrappers the calls go through; a bridge change takes effect here.
    void UsePlatform(SDKPlatform platform, IJavaBridge* bridge);

    // Keep the returned id, since it is the only handle for removing the handler. There are three
    // separate lists, so an id belongs to the Remove method paired with the Add method that gave
    // it. A handler that captures an object should be removed before that object goes away.
    HandlerId AddVideoPlayOver(CodeHandler handler) { return m_VideoPlayOver.Add(std::move(handler)); }
    bool RemoveVideoPlayOver(HandlerId id) { return m_VideoPlayOver.Remove(id); }
    HandlerId AddAdsCallBack(AdsHandler handler) { return adsCallBack.Add(std::move(handler)); }
    bool RemoveAdsCallBack(HandlerId id) { return adsCallBack.Remove(id); }
    HandlerId AddBackPressed(CodeHandler handler) { return onBackPressed.Add(std::move(handler)); }
    bool RemoveBackPressed(HandlerId id) { return onBackPressed.Remove(id); }

    void InitAdsSdk(bool splash, bool banner, bool interstitial, bool video, bool nativeAd);
    void OnBackPressed();
    std::string GetAppChannel();
    std::string GetGameBanhao();
    void JumpToPrivacyPolicyView();
    void JumpToUserAgreementView();
    void ShowBanner(int pos);
    void HideBanner();
    void ShowInters();
    void ShowInters(const std::string& slotId);
    void SetTimeInterval(int time);
    void ShowVideoAds();
    bool IsVideoReady();
    bool IsInterstitialReady();
    void ShowNativeAd();
    void ShowNativeAd(int adsPos);
    void RemoveNativeAd();

    // Messages of the plug-in, by the names it sends them under.
    void onVideoRewardedCallback(const std::string& data);
    // Same handling as the method without the suffix; it exists so that the message name has a
    // method to land on.
    void onVideoRewardedCallbackIOS(const std::string& data);
    void onSplashShowCallback(const std::string& data);
    void onSplashCloseCallback(const std::string& data);
    void onSplashClickCallback(const std::string& data);
    void onBannerShowCallback(const std::string& data);
    void onBannerCloseCallback(const std::string& data);
    void onBannerClickCallback(const std::string& data);
    void onInterstitialShowCallback(const std::string& data);
    void onInterstitialCloseCallback(const std::string& data);
    void onInterstitialClickCallback(const std::string& data);
    void onReceiveNativeAdSuccessCallback(const std::string& data);
    void onReceiveNativeAdFailedCallback(const std::string& data);
    void onShowNativeAdCallback(const std::string& data);
    void onClickNativeAdCallback(const std::string& data);
    void onNativeAdCloseCallback(const std::string& data);
    void onNativeAdVisibleCallback(const std::string& data);
    void onBackPressedCallback(const std::string& data);
    void onBackPressedCallbackIOS(const std::string& data);

    // Any of the ad messages above that carry an EAdsCallBack kind.
    void HandleAdsCallBack(const std::string& data, EAdsCallBack kind);

private:
    // Not an owning pointer: the constructor sets it and the destructor resets it only while it
    // still refers to the object being destroyed.
    static inline AdsManager* s_Instance = nullptr;

    // Filled by the constructor and replaced by UsePlatform. The request methods use it without a
    // null check, so it must not be left empty.
    std::unique_ptr<IAdsPlatform> m_Platform;
    platform::CallbackList<const std::string&> m_VideoPlayOver;
    // Receives the code together with its kind. Video results and back button messages do not pass
    // through this list.
    platform::CallbackList<const std::string&, EAdsCallBack> adsCallBack;
    platform::CallbackList<const std::string&> onBackPressed;
};

}  // namespace OrvSDK
