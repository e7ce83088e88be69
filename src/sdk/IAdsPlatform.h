/*
 * Separates ad callers from the device-specific code behind banners, interstitials, videos and
 * native ads. Queries answer through their return value, while show and hide calls return nothing.
 */
#pragma once

#include <string>

namespace OrvSDK {

// The ad calls of the native plug-in, one implementation per device family.
class IAdsPlatform {
public:
    // Lets an implementation be destroyed through a pointer to this interface.
    virtual ~IAdsPlatform() = default;

    // Five neighbouring flags of the same type: swapped arguments still compile, so keep the order
    // splash, banner, interstitial, video, native.
    virtual void InitAdsSdk(bool splash, bool banner, bool interstitial, bool video, bool nativeAd) = 0;
    virtual void OnBackPressed() = 0;
    virtual std::string GetAppChannel() = 0;
    virtual std::string GetGameBanhao() = 0;
    virtual void JumpToPrivacyPolicyView() = 0;
    virtual void JumpToUserAgreementView() = 0;
    virtual void ShowBanner(int pos) = 0;
    virtual void HideBanner() = 0;
    virtual void ShowInters() = 0;
    virtual void ShowInters(const std::string& slotId) = 0;
    virtual void SetTimeInterval(int time) = 0;
    virtual void ShowVideoAds() = 0;
    virtual bool IsVideoReady() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void ShowNativeAd() = 0;
    virtual void ShowNativeAd(int adsPos) = 0;
    virtual void RemoveNativeAd() = 0;
};

}  // namespace OrvSDK
