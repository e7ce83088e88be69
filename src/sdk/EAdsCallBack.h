#pragma once

#include <optional>
#include <string_view>

namespace OrvSDK {

// The ad messages of the plug-in besides the rewarded video; each member is named like its message.
enum class EAdsCallBack {
    onSplashShowCallback = 0,
    onSplashCloseCallback = 1,
    onSplashClickCallback = 2,
    onBannerShowCallback = 3,
    onBannerCloseCallback = 4,
    onBannerClickCallback = 5,
    onInterstitialShowCallback = 6,
    onInterstitialCloseCallback = 7,
    onInterstitialClickCallback = 8,
    onReceiveNativeAdSuccessCallback = 9,
    onReceiveNativeAdFailedCallback = 10,
    onShowNativeAdCallback = 11,
    onClickNativeAdCallback = 12,
    onNativeAdCloseCallback = 13,
    onNativeAdVisibleCallback = 14,
};

inline constexpr int EAdsCallBackCount = 15;

const char* EAdsCallBackName(EAdsCallBack kind);
std::optional<EAdsCallBack> EAdsCallBackFromName(std::string_view name);

}  // namespace OrvSDK
