/*
 * Routes ad requests to a platform wrapper and turns the plug-in's text messages into events for
 * registered handlers. Requests go straight through m_Platform, which the constructor fills by way
 * of UsePlatform before the object is published as the instance. Messages travel the other way:
 * the text is parsed, its code is read, and a non-empty code is passed to one of three handler
 * lists, for finished videos, other ad events and the back button. TimeModule::IsLookVideo links
 * the two directions, since a video request sets it and the video message clears it.
 */
#include "sdk/AdsManager.h"

#include "platform/base/Log.h"
#include "sdk/AdsAndroid.h"
#include "sdk/AdsIOS.h"
#include "sdk/CallbackData.h"
#include "sdk/TimeModule.h"

namespace OrvSDK {

// The wrapper is chosen before the instance pointer is set, so code that reaches the manager
// through Instance finds m_Platform filled. A manager built later takes over the pointer from an
// earlier one.
AdsManager::AdsManager(SDKPlatform platform, IJavaBridge* bridge) {
    UsePlatform(platform, bridge);
    s_Instance = this;
}

// Anything other than IOS selects the Android wrapper. Calling this again destroys the previous
// wrapper and its Java class holder, while the handlers stay registered because their lists belong
// to the manager.
void AdsManager::UsePlatform(SDKPlatform platform, IJavaBridge* bridge) {
    if (platform == SDKPlatform::IOS) {
        m_Platform = std::make_unique<AdsIOS>();
    } else {
        m_Platform = std::make_unique<AdsAndroid>(bridge);
    }
}

// Clears the pointer only if it still refers to this object. If a second manager was built before
// the first is destroyed, the second one remains the instance.
AdsManager::~AdsManager() {
    if (s_Instance == this) {
        s_Instance = nullptr;
    }
}

void AdsManager::InitAdsSdk(bool splash, bool banner, bool interstitial, bool video, bool nativeAd) {
    platform::Log::Info("初始化广告SDK：splash=[{0}] banner=[{1}] interstitial=[{2}] video=[{3}] nativeAd=[{4}]",
                        splash, banner, interstitial, video, nativeAd);
    m_Platform->InitAdsSdk(splash, banner, interstitial, video, nativeAd);
}

void AdsManager::OnBackPressed() {
    m_Platform->OnBackPressed();
}

std::string AdsManager::GetAppChannel() {
    return m_Platform->GetAppChannel();
}

std::string AdsManager::GetGameBanhao() {
    return m_Platform->GetGameBanhao();
}

void AdsManager::JumpToPrivacyPolicyView() {
    m_Platform->JumpToPrivacyPolicyView();
}

void AdsManager::JumpToUserAgreementView() {
    m_Platform->JumpToUserAgreementView();
}

void AdsManager::ShowBanner(int pos) {
    m_Platform->ShowBanner(pos);
}

void AdsManager::HideBanner() {
    m_Platform->HideBanner();
}

void AdsManager::ShowInters() {
    m_Platform->ShowInters();
}

void AdsManager::ShowInters(const std::string& slotId) {
    m_Platform->ShowInters(slotId);
}

void AdsManager::SetTimeInterval(int time) {
    m_Platform->SetTimeInterval(time);
}

// The flag is raised before the request goes out. Were it set afterwards, a result message handled
// during the call would clear it first and the flag would then be left on.
void AdsManager::ShowVideoAds() {
    TimeModule::IsLookVideo = true;
    m_Platform->ShowVideoAds();
}

bool AdsManager::IsVideoReady() {
    return m_Platform->IsVideoReady();
}

bool AdsManager::IsInterstitialReady() {
    return m_Platform->IsInterstitialReady();
}

void AdsManager::ShowNativeAd() {
    m_Platform->ShowNativeAd();
}

void AdsManager::ShowNativeAd(int adsPos) {
    m_Platform->ShowNativeAd(adsPos);
}

void AdsManager::RemoveNativeAd() {
    m_Platform->RemoveNativeAd();
}

// Handlers get the code whatever its value, so they must check it themselves before treating the
// video as rewarded. A message with an empty code is logged as an error and reaches no handler,
// though the flag has been cleared by then.
void AdsManager::onVideoRewardedCallback(const std::string& data) {
    // The video is over whatever the message says.
    TimeModule::IsLookVideo = false;
    const CallbackData dic = CallbackData::Parse(data);
    const std::string code = dic.GetString(VideoCallBackCode);
    platform::Log::Info("广告回调Code: " + code);
    if (code.empty()) {
        platform::Log::Error("callback data invalid");
        return;
    }
    m_VideoPlayOver.Invoke(code);
}

void AdsManager::onVideoRewardedCallbackIOS(const std::string& data) {
    onVideoRewardedCallback(data);
}

// Shared path of the splash, banner, interstitial and native ad messages. The payload supplies
// only the code; the kind comes from the method that was called, so a wrong constant in one of the
// small methods below would report the event under another kind. An empty code is logged and the
// handlers are not called.
void AdsManager::HandleAdsCallBack(const std::string& data, EAdsCallBack kind) {
    const CallbackData dic = CallbackData::Parse(data);
    const std::string code = dic.GetString(VideoCallBackCode);
    // Only the kind's name is put in by Format; the code is appended to the finished text.
    platform::Log::Info(platform::Format("{0}广告回调Code: ", EAdsCallBackName(kind)) + code);
    if (code.empty()) {
        platform::Log::Error("callback data invalid");
        return;
    }
    adsCallBack.Invoke(code, kind);
}

// Each of these entry points differs only in the kind it adds, and handlers tell the events apart
// by that argument.
void AdsManager::onSplashShowCallback(const std::string& data) {
    HandleAdsCallBack(data, EAdsCallBack::onSplashShowCallback);
}
void AdsManager::onSplashCloseCallback(const std::string& data) {
    HandleAdsCallBack(data, EAdsCallBack::onSplashCloseCallback);
}
void AdsManager::onSplashClickCallback(const std::string& data) {
    HandleAdsCallBack(data, EAdsCallBack::onSplashClickCallback);
}
void AdsManager::onBannerShowCallback(const std::string& data) {
    HandleAdsCallBack(data, EAdsCallBack::onBannerShowCallback);
}
void AdsManager::onBannerCloseCallback(const std::string& data) {
    HandleAdsCallBack(data, EAdsCallBack::onBannerCloseCallback);
}
void AdsManager::onBannerClickCallback(const std::string& data) {
    HandleAdsCallBack(data, EAdsCallBack::onBannerClickCallback);
}
void AdsManager::onInterstitialShowCallback(const std::string& data) {
    HandleAdsCallBack(data, EAdsCallBack::onInterstitialShowCallback);
}
void AdsManager::onInterstitialCloseCallback(const std::string& data) {
    HandleAdsCallBack(data, EAdsCallBack::onInterstitialCloseCallback);
}
void AdsManager::onInterstitialClickCallback(const std::string& data) {
    HandleAdsCallBack(data, EAdsCallBack::onInterstitialClickCallback);
}
void AdsManager::onReceiveNativeAdSuccessCallback(const std::string& data) {
    HandleAdsCallBack(data, EAdsCallBack::onReceiveNativeAdSuccessCallback);
}
void AdsManager::onReceiveNativeAdFailedCallback(const std::string& data) {
    HandleAdsCallBack(data, EAdsCallBack::onReceiveNativeAdFailedCallback);
}
void AdsManager::onShowNativeAdCallback(const std::string& data) {
    HandleAdsCallBack(data, EAdsCallBack::onShowNativeAdCallback);
}
void AdsManager::onClickNativeAdCallback(const std::string& data) {
    HandleAdsCallBack(data, EAdsCallBack::onClickNativeAdCallback);
}
void AdsManager::onNativeAdCloseCallback(const std::string& data) {
    HandleAdsCallBack(data, EAdsCallBack::onNativeAdCloseCallback);
}
void AdsManager::onNativeAdVisibleCallback(const std::string& data) {
    HandleAdsCallBack(data, EAdsCallBack::onNativeAdVisibleCallback);
}

// Follows the same steps as the ad messages but ends in its own handler list, without a kind. It
// is the incoming counterpart of OnBackPressed, which only sends the request out.
void AdsManager::onBackPressedCallback(const std::string& data) {
    const CallbackData dic = CallbackData::Parse(data, "解析的PressedCallbackdic为:");
    const std::string code = dic.GetString(VideoCallBackCode);
    platform::Log::Info("PressedCallback Code: " + code);
    if (code.empty()) {
        platform::Log::Error("callback data invalid");
        return;
    }
    onBackPressed.Invoke(code);
}

void AdsManager::onBackPressedCallbackIOS(const std::string& data) {
    onBackPressedCallback(data);
}

}  // namespace OrvSDK
