/*
 * Stands in for the ad wrapper on iOS, so AdsManager can forward its calls without asking which
 * platform it runs on.
 */
#pragma once

#include "sdk/IAdsPlatform.h"

namespace OrvSDK {

// The plug-in has no iOS side yet: every call does nothing.
class AdsIOS final : public IAdsPlatform {
public:
    void InitAdsSdk(bool, bool, bool, bool, bool) override {}
    void OnBackPressed() override {}
    std::string GetAppChannel() override { return {}; }
    std::string GetGameBanhao() override { return {}; }
    void JumpToPrivacyPolicyView() override {}
    void JumpToUserAgreementView() override {}
    void ShowBanner(int) override {}
    void HideBanner() override {}
    void ShowInters() override {}
    void ShowInters(const std::string&) override {}
    void SetTimeInterval(int) override {}
    void ShowVideoAds() override {}
    // Both readiness queries stay false, so a caller that checks them before showing a video or an
    // interstitial will not go on to request one.
    bool IsVideoReady() override { return false; }
    bool IsInterstitialReady() override { return false; }
    void ShowNativeAd() override {}
    void ShowNativeAd(int) override {}
    void RemoveNativeAd() override {}
};

}  // namespace OrvSDK
