/*
 * Turns the game's ad requests into AdsManager calls and the SDK's messages back into events and
 * callbacks. Each request runs the DefaultADHelper version first, then looks up the current
 * manager and goes no further without one. Splash, banner, interstitial and native results arrive
 * through one lasting subscription made by Init, so Init must come first for them. A rewarded
 * video has its own subscription, made by ShowVideo and dropped when its result arrives. Both
 * subscription ids are stored with the manager that issued them, because the current manager can
 * change while this object lives.
 */
#include "ads/OrvADHelper.h"

#include <charconv>

#include "ads/KivADEvent.h"
#include "platform/base/Log.h"
#include "sdk/AdsManager.h"

namespace arena {

namespace {

using OrvSDK::EAdsCallBack;

// A result code as the plug-in writes it: an optionally signed integer, blanks around it allowed.
bool ParseCode(const std::string& text, int& out) {
    // Worked example: for " +2\n" begin is 1 and end is 2; skipping the plus moves begin to 2, so
    // the digits parsed are just "2".
    std::size_t begin = text.find_first_not_of(" \t\r\n");
    const std::size_t end = text.find_last_not_of(" \t\r\n");
    // This test must come before text[begin] is read: for an empty or all-blank text both
    // positions are npos.
    if (begin == std::string::npos) {
        return false;
    }
    // std::from_chars accepts a minus sign but not a plus, so the plus is skipped by hand.
    if (text[begin] == '+') {
        ++begin;
    }
    const char* first = text.data() + begin;
    const char* last = text.data() + end + 1;
    const auto [ptr, ec] = std::from_chars(first, last, out);
    // Requiring ptr == last rejects trailing characters: "12abc" parses as 12 but stops early. A
    // number too large for int fails through ec.
    return ec == std::errc() && ptr == last && first != last;
}

}  // namespace

// Both handlers capture this, so they have to be gone before the object is. The inherited
// callbacks they read are still alive here, as base members are destroyed after this body.
OrvADHelper::~OrvADHelper() {
    // Only the manager that is still current holds our handlers; a reset one took them with it.
    OrvSDK::AdsManager* ads = OrvSDK::AdsManager::Instance();
    if (ads != nullptr && ads == m_CallBackManager && m_CallBackSubscription != 0) {
        ads->RemoveAdsCallBack(m_CallBackSubscription);
    }
    DropVideoSubscription();
}

// The string is a function-local static, so the returned reference stays valid after the helper is
// destroyed.
const std::string& OrvADHelper::Alias() const {
    static const std::string alias = "Orv";
    return alias;
}

// Looks the manager up again on each call instead of caching it, so a replaced manager is picked
// up at once. The result can be null, and callers must check it; operation only names the caller
// in the warning.
OrvSDK::AdsManager* OrvADHelper::Ads(const char* operation) {
    OrvSDK::AdsManager* ads = OrvSDK::AdsManager::Instance();
    if (ads == nullptr) {
        platform::Log::Warning("OrvADHelper.{0}: AdsManager is not initialised.", operation);
    }
    return ads;
}

void OrvADHelper::Init() {
    DefaultADHelper::Init();
    OrvSDK::AdsManager* ads = Ads("Init");
    // A repeated Init with the same manager changes nothing here; a second subscription would
    // deliver each SDK message twice. With a new manager the subscription is made again.
    if (ads == nullptr || (ads == m_CallBackManager && m_CallBackSubscription != 0)) {
        return;
    }
    m_CallBackManager = ads;
    m_CallBackSubscription =
        ads->AddAdsCallBack([this](const std::string& code, EAdsCallBack kind) { OnAdsCallBack(code, kind); });
}

// The base version is run but its answer is discarded; only the SDK decides, and no manager means
// not ready.
bool OrvADHelper::IsVideoReady() {
    DefaultADHelper::IsVideoReady();
    OrvSDK::AdsManager* ads = Ads("IsVideoReady");
    return ads != nullptr && ads->IsVideoReady();
}

bool OrvADHelper::IsInterstitialReady() {
    DefaultADHelper::IsInterstitialReady();
    OrvSDK::AdsManager* ads = Ads("IsInterstitialReady");
    return ads != nullptr && ads->IsInterstitialReady();
}

void OrvADHelper::ShowSplash(const ADResultCallbacks& callbacks, const std::string& tag) {
    DefaultADHelper::ShowSplash(callbacks, tag);
    // The splash request goes out as InitAdsSdk, which carries neither the callbacks nor the tag.
    // Those go to the base version only, and the outcome comes back through OnAdsCallBack.
    if (OrvSDK::AdsManager* ads = Ads("ShowSplash")) {
        ads->InitAdsSdk(true, true, true, true, true);
    }
}

// Returns false whether or not a video was requested, so the outcome has to be taken from the
// close callback that OnVideoPlayOver calls.
bool OrvADHelper::ShowVideo(const ADResultCallbacks& callbacks, const std::string& tag) {
    DefaultADHelper::ShowVideo(callbacks, tag);
    OrvSDK::AdsManager* ads = Ads("ShowVideo");
    if (ads == nullptr) {
        return false;
    }
    // One subscription per outstanding video: a second request before the result must not make one result
    // close (and reward) twice.
    if (m_VideoSubscription == 0 || m_VideoManager != ads) {
        m_VideoManager = ads;
        m_VideoSubscription = ads->AddVideoPlayOver([this](const std::string& code) { OnVideoPlayOver(code); });
    }
    // Requested only after subscribing, so a result delivered during this call still finds its
    // handler.
    ads->ShowVideoAds();
    return false;
}

void OrvADHelper::ShowBanner(ADBannerPlace place, const ADResultCallbacks& callbacks, const std::string& tag) {
    DefaultADHelper::ShowBanner(place, callbacks, tag);
    if (OrvSDK::AdsManager* ads = Ads("ShowBanner")) {
        // The SDK receives the enumerator's number, so renumbering ADBannerPlace changes what is
        // requested.
        ads->ShowBanner(static_cast<int>(place));
    }
}

void OrvADHelper::HideBanner() {
    DefaultADHelper::HideBanner();
    if (OrvSDK::AdsManager* ads = Ads("HideBanner")) {
        ads->HideBanner();
    }
}

void OrvADHelper::ShowInterstitial(const ADResultCallbacks& callbacks, const std::string& tag) {
    DefaultADHelper::ShowInterstitial(callbacks, tag);
    if (OrvSDK::AdsManager* ads = Ads("ShowInterstitial")) {
        ads->ShowInters();
    }
}

void OrvADHelper::SetIntervalOfInterstitial(int seconds) {
    DefaultADHelper::SetIntervalOfInterstitial(seconds);
    if (OrvSDK::AdsManager* ads = Ads("SetIntervalOfInterstitial")) {
        ads->SetTimeInterval(seconds);
    }
}

void OrvADHelper::ShowNativeAd(const ADResultCallbacks& callbacks, int adsPos) {
    DefaultADHelper::ShowNativeAd(callbacks, adsPos);
    platform::Log::Info("调用ShowNative2");
    if (OrvSDK::AdsManager* ads = Ads("ShowNativeAd")) {
        ads->ShowNativeAd(adsPos);
    }
}

void OrvADHelper::RemoveNativeAd() {
    DefaultADHelper::RemoveNativeAd();
    if (OrvSDK::AdsManager* ads = Ads("RemoveNativeAd")) {
        ads->RemoveNativeAd();
    }
}

// Examples: "" gives code 1 without a warning, "0" gives code 0, and "abc" or a text of blanks
// gives code 1 with a warning.
ADResult OrvADHelper::ParseData(const std::string& data, const std::string& scene) {
    if (data.empty()) {
        return ADResult(1, "", -1, scene);
    }
    int code = 0;
    if (!ParseCode(data, code)) {
        // Not a code the plug-in sends; it must never count as a watched video.
        platform::Log::Warning("Ad result code '{0}' is not a number; counted as a failure.", data);
        // Has to be set explicitly: a failed parse leaves code at its initial 0.
        code = 1;
    }
    return ADResult(code, "", -1, scene);
}

// Ends the wait for a video. The fields are cleared even if the manager has changed, so
// IsWaitingForVideo turns false and the next ShowVideo subscribes anew.
void OrvADHelper::DropVideoSubscription() {
    OrvSDK::AdsManager* ads = OrvSDK::AdsManager::Instance();
    // The stored manager pointer is only compared, not dereferenced, since the object behind it
    // may be gone.
    if (ads != nullptr && ads == m_VideoManager && m_VideoSubscription != 0) {
        ads->RemoveVideoPlayOver(m_VideoSubscription);
    }
    m_VideoSubscription = 0;
    m_VideoManager = nullptr;
}

void OrvADHelper::OnVideoPlayOver(const std::string& code) {
    // Dropped before the callback runs, because that callback may call ShowVideo. With the old id
    // still set, the new request would not subscribe, and dropping afterwards would lose its
    // result.
    DropVideoSubscription();
    const ADResult result = ParseData(code, currentRewardVideoTag);
    ADResultCallbacks::Call(videoCallbacks.onCloseCallback, result);
}

// Parses the code once, then picks the ad type and action by kind. Where an event is fired here,
// it goes out before the stored callback is called.
void OrvADHelper::OnAdsCallBack(const std::string& code, EAdsCallBack kind) {
    const ADResult result = ParseData(code, "");
    // Interstitial callbacks get a copy whose scene is the current interstitial tag; the other
    // types get the result with an empty scene.
    ADResult interstitial = result;
    interstitial.Scene = currentInterstitialTag;
    const auto fire = [&](KivADType type, KivADAction action, const char* logText) {
        if (logText != nullptr) {
            platform::Log::Info(logText);
        }
        KivADEvent::Fire(this, type, action, result, "");
    };
    switch (kind) {
        case EAdsCallBack::onSplashShowCallback:
            fire(KivADType::Splash, KivADAction::Show, nullptr);
            ADResultCallbacks::Call(splashCallbacks.onShowCallback, result);
            break;
        case EAdsCallBack::onSplashCloseCallback:
            fire(KivADType::Splash, KivADAction::Close, nullptr);
            ADResultCallbacks::Call(splashCallbacks.onCloseCallback, result);
            break;
        case EAdsCallBack::onSplashClickCallback:
            fire(KivADType::Splash, KivADAction::Clicked, nullptr);
            ADResultCallbacks::Call(splashCallbacks.onClickCallback, result);
            break;
        case EAdsCallBack::onBannerShowCallback:
            fire(KivADType::Banner, KivADAction::Show, nullptr);
            ADResultCallbacks::Call(bannerCallbacks.onShowCallback, result);
            break;
        case EAdsCallBack::onBannerCloseCallback:
            fire(KivADType::Banner, KivADAction::Close, nullptr);
            ADResultCallbacks::Call(bannerCallbacks.onCloseCallback, result);
            break;
        case EAdsCallBack::onBannerClickCallback:
            fire(KivADType::Banner, KivADAction::Clicked, nullptr);
            ADResultCallbacks::Call(bannerCallbacks.onClickCallback, result);
            break;
        // The ad component's wrapper fires the interstitial events.
        case EAdsCallBack::onInterstitialShowCallback:
            // No fire call in the three interstitial cases: adding one would report the same event
            // twice.
            ADResultCallbacks::Call(interstitialCallbacks.onShowCallback, interstitial);
            break;
        case EAdsCallBack::onInterstitialCloseCallback:
            ADResultCallbacks::Call(interstitialCallbacks.onCloseCallback, interstitial);
            break;
        case EAdsCallBack::onInterstitialClickCallback:
            ADResultCallbacks::Call(interstitialCallbacks.onClickCallback, interstitial);
            break;
        case EAdsCallBack::onReceiveNativeAdSuccessCallback:
            // Unlike splash and banner, the native cases pass a log text, which fire writes before
            // the event.
            fire(KivADType::Native, KivADAction::ReceiveSuccess, "信息流加载成功1");
            ADResultCallbacks::Call(nativeCallbacks.onReceiveSuccessCallback, result);
            break;
        case EAdsCallBack::onReceiveNativeAdFailedCallback:
            fire(KivADType::Native, KivADAction::ReceiveFailed, "信息流加载失败1");
            ADResultCallbacks::Call(nativeCallbacks.onReceiveFailedCallback, result);
            break;
        case EAdsCallBack::onShowNativeAdCallback:
            fire(KivADType::Native, KivADAction::Show, "信息流展示1");
            ADResultCallbacks::Call(nativeCallbacks.onShowCallback, result);
            break;
        case EAdsCallBack::onClickNativeAdCallback:
            fire(KivADType::Native, KivADAction::Clicked, "信息流点击1");
            ADResultCallbacks::Call(nativeCallbacks.onClickCallback, result);
            break;
        case EAdsCallBack::onNativeAdCloseCallback:
            fire(KivADType::Native, KivADAction::Close, "信息流关闭1");
            ADResultCallbacks::Call(nativeCallbacks.onCloseCallback, result);
            break;
        // Kinds without a case are dropped without a log line.
        default:
            break;
    }
}

}  // namespace arena
