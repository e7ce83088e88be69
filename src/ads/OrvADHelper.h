#pragma once

#include <cstdint>
#include <string>

#include "ads/DefaultADHelper.h"
#include "sdk/EAdsCallBack.h"

namespace OrvSDK {
class AdsManager;
}

namespace arena {

// The helper over the makers' SDK layer (AdsManager): on a phone the native plug-in, on a desktop its simulation.
// Outcomes come back as the SDK's messages and are handed to the stored callbacks.
class OrvADHelper final : public DefaultADHelper {
public:
    ~OrvADHelper() override;

    const std::string& Alias() const override;
    void Init() override;
    bool IsVideoReady() override;
    bool IsInterstitialReady() override;
    void ShowSplash(const ADResultCallbacks& callbacks, const std::string& tag) override;
    bool ShowVideo(const ADResultCallbacks& callbacks, const std::string& tag) override;
    void ShowBanner(ADBannerPlace place, const ADResultCallbacks& callbacks, const std::string& tag) override;
    void HideBanner() override;
    void ShowInterstitial(const ADResultCallbacks& callbacks, const std::string& tag) override;
    void SetIntervalOfInterstitial(int seconds) override;
    void ShowNativeAd(const ADResultCallbacks& callbacks, int adsPos) override;
    void RemoveNativeAd() override;

    // The result of an SDK payload: empty is a failure (code 1), otherwise the code the payload holds.
    static ADResult ParseData(const std::string& data, const std::string& scene);

    // The SDK's answers; public so the message path can be followed in tests.
    void OnVideoPlayOver(const std::string& code);
    void OnAdsCallBack(const std::string& code, OrvSDK::EAdsCallBack kind);

    bool IsWaitingForVideo() const { return m_VideoSubscription != 0; }

private:
    static OrvSDK::AdsManager* Ads(const char* operation);
    void DropVideoSubscription();

    OrvSDK::AdsManager* m_CallBackManager = nullptr;
    std::uint64_t m_CallBackSubscription = 0;
    OrvSDK::AdsManager* m_VideoManager = nullptr;
    std::uint64_t m_VideoSubscription = 0;
};

}  // namespace arena
