/*
 * Defines the contract between the game and one ad network: start it, ask whether an ad is ready,
 * then show or remove ads by kind. Outcomes of the show calls come back through the callbacks
 * passed in.
 */
#pragma once

#include <string>

#include "ads/ADResultCallbacks.h"
#include "types/GameTypes.h"

namespace arena {

// What the ad component asks of an ad network. Tags are the callers' scene tags.
class ADHelperBase {
public:
    virtual ~ADHelperBase() = default;

    // Returned by reference, so an implementation must keep the string alive.
    virtual const std::string& Alias() const = 0;
    virtual void Init() = 0;
    virtual bool IsVideoReady() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void ShowSplash(const ADResultCallbacks& callbacks, const std::string& tag) = 0;
    // Unlike the other show calls, this one also gives its caller an immediate yes or no.
    virtual bool ShowVideo(const ADResultCallbacks& callbacks, const std::string& tag) = 0;
    virtual void ShowBanner(ADBannerPlace place, const ADResultCallbacks& callbacks, const std::string& tag) = 0;
    virtual void HideBanner() = 0;
    virtual void ShowInterstitial(const ADResultCallbacks& callbacks, const std::string& tag) = 0;
    virtual void SetIntervalOfInterstitial(int seconds) = 0;
    virtual void ShowNativeAd(const ADResultCallbacks& callbacks, int adsPos) = 0;
    virtual void RemoveNativeAd() = 0;
};

}  // namespace arena
