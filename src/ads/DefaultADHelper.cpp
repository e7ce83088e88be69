/*
 * Stores the callbacks of each request, with the tag or position for some kinds, and shows no ad
 * itself. A derived helper such as EditorADHelper calls these versions first and then reports
 * through the stored bundle.
 */
#include "ads/DefaultADHelper.h"

namespace arena {

const std::string& DefaultADHelper::Alias() const {
    // A function static, so the returned reference stays valid after the call.
    static const std::string alias = "Default";
    return alias;
}

void DefaultADHelper::ShowSplash(const ADResultCallbacks& callbacks, const std::string& /*tag*/) {
    splashCallbacks = callbacks;
}

bool DefaultADHelper::ShowVideo(const ADResultCallbacks& callbacks, const std::string& tag) {
    videoCallbacks = callbacks;
    currentRewardVideoTag = tag;
    return false;
}

void DefaultADHelper::ShowBanner(ADBannerPlace /*place*/, const ADResultCallbacks& callbacks,
                                 const std::string& /*tag*/) {
    bannerCallbacks = callbacks;
}

void DefaultADHelper::ShowInterstitial(const ADResultCallbacks& callbacks, const std::string& tag) {
    interstitialCallbacks = callbacks;
    currentInterstitialTag = tag;
}

void DefaultADHelper::ShowNativeAd(const ADResultCallbacks& callbacks, int adsPos) {
    nativeCallbacks = callbacks;
    currentAdsPos = adsPos;
}

}  // namespace arena
