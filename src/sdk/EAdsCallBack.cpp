/*
 * Maps ad message kinds to their names and back through one table, in which a name's position is
 * the numeric value of its enum member.
 */
#include "sdk/EAdsCallBack.h"

#include <array>

namespace OrvSDK {

namespace {

// The order must follow the enum values: entry 6 is "onInterstitialShowCallback" because that
// member equals 6. Too few names would leave null pointers at the end, while too many do not
// compile.
constexpr std::array<const char*, EAdsCallBackCount> kNames = {
    "onSplashShowCallback",
    "onSplashCloseCallback",
    "onSplashClickCallback",
    "onBannerShowCallback",
    "onBannerCloseCallback",
    "onBannerClickCallback",
    "onInterstitialShowCallback",
    "onInterstitialCloseCallback",
    "onInterstitialClickCallback",
    "onReceiveNativeAdSuccessCallback",
    "onReceiveNativeAdFailedCallback",
    "onShowNativeAdCallback",
    "onClickNativeAdCallback",
    "onNativeAdCloseCallback",
    "onNativeAdVisibleCallback",
};

}  // namespace

// A value cast from outside 0 to 14 gives an empty string, not a null pointer.
const char* EAdsCallBackName(EAdsCallBack kind) {
    const int index = static_cast<int>(kind);
    return index >= 0 && index < EAdsCallBackCount ? kNames[static_cast<std::size_t>(index)] : "";
}

std::optional<EAdsCallBack> EAdsCallBackFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (name == kNames[i]) {
            return static_cast<EAdsCallBack>(i);
        }
    }
    return std::nullopt;
}

}  // namespace OrvSDK
