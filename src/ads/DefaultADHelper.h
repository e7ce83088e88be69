#pragma once

#include <string>

#include "ads/ADHelperBase.h"

namespace arena {

// The base of every helper: keeps the latest callback bundle per ad kind and reports everything ready.
// A second request of a kind before the first reports replaces the first's callbacks.
class DefaultADHelper : public ADHelperBase {
public:
    ADResultCallbacks videoCallbacks;
    ADResultCallbacks bannerCallbacks;
    ADResultCallbacks interstitialCallbacks;
    ADResultCallbacks splashCallbacks;
    ADResultCallbacks nativeCallbacks;
    std::string currentRewardVideoTag;
    std::string currentInterstitialTag;
    int currentAdsPos = 0;

    const std::string& Alias() const override;
    void Init() override {}
    bool IsVideoReady() override { return true; }
    bool IsInterstitialReady() override { return true; }
    void ShowSplash(const ADResultCallbacks& callbacks, const std::string& tag) override;
    bool ShowVideo(const ADResultCallbacks& callbacks, const std::string& tag) override;
    void ShowBanner(ADBannerPlace place, const ADResultCallbacks& callbacks, const std::string& tag) override;
    void HideBanner() override {}
    void ShowInterstitial(const ADResultCallbacks& callbacks, const std::string& tag) override;
    void SetIntervalOfInterstitial(int /*seconds*/) override {}
    void ShowNativeAd(const ADResultCallbacks& callbacks, int adsPos) override;
    void RemoveNativeAd() override {}
};

}  // namespace arena
