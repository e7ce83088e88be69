#pragma once

#include "sdk/IAdsPlatform.h"
#include "sdk/OrvJavaClass.h"

namespace OrvSDK {

// Ad calls as static calls on the plug-in's Java class. Without the class every call is skipped and gives the
// result type's empty value.
class AdsAndroid final : public IAdsPlatform {
public:
    explicit AdsAndroid(IJavaBridge* bridge) : javaClass(bridge) {}

    void InitAdsSdk(bool splash, bool banner, bool interstitial, bool video, bool nativeAd) override;
    void OnBackPressed() override;
    std::string GetAppChannel() override;
    std::string GetGameBanhao() override;
    void JumpToPrivacyPolicyView() override;
    void JumpToUserAgreementView() override;
    void ShowBanner(int pos) override;
    void HideBanner() override;
    void ShowInters() override;
    void ShowInters(const std::string& slotId) override;
    void SetTimeInterval(int time) override;
    void ShowVideoAds() override;
    bool IsVideoReady() override;
    bool IsInterstitialReady() override;
    void ShowNativeAd() override;
    void ShowNativeAd(int adsPos) override;
    void RemoveNativeAd() override;

private:
    OrvJavaClass javaClass;
};

}  // namespace OrvSDK
