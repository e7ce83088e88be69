#pragma once

#include <memory>
#include <string>

#include "ads/ADResultCallbacks.h"
#include "ads/DefaultADHelper.h"
#include "types/GameTypes.h"

namespace arena {

// Every ad of the game goes through here (GameEntry::AD): the helper talks to the ad network, the component turns
// each outcome into the caller's callbacks and a KivADEvent.
class AdComponent {
public:
    static constexpr const char* MusicMutedKey = "Setting.MusicMuted";
    static constexpr const char* SoundMutedKey = "Setting.SoundMuted";
    static constexpr const char* UISoundMutedKey = "Setting.UISoundMuted";

    std::string helperName;
    // Always an OrvADHelper unless replaced through UseHelper.
    std::unique_ptr<DefaultADHelper> helper;

    AdComponent();
    ~AdComponent();
    AdComponent(const AdComponent&) = delete;
    AdComponent& operator=(const AdComponent&) = delete;

    // Where no ad SDK exists (a tool, a test), the simulator or another helper can stand in.
    void UseHelper(std::unique_ptr<DefaultADHelper> replacement);

    void Init();
    bool IsVideoReady();
    bool IsInterstitialReady();
    void SetIntervalOfInterstitial(int seconds);

    // False (and a FailedShow event, no callback) when no video is ready. The close callback gets the result:
    // code 0 is a video watched to the end.
    bool PlayVideo(const ADResultCallbacks& callbacks, const std::string& scene);
    // The caller's fail callback is not called: a failed show stays silent.
    void ShowInterstitial(const ADResultCallbacks& callbacks, const std::string& scene);
    void ShowBanner(ADBannerPlace place, const ADResultCallbacks& callbacks, const std::string& scene);
    void HideBanner();
    void ShowNativeAd(const ADResultCallbacks& callbacks, int adsPos);
    void RemoveNativeAd();
    void ShowSplash(const ADResultCallbacks& callbacks, const std::string& scene);

    // True silences the groups "Music", "Sound" and "UISound"; false restores each from the user's settings.
    void MuteSound(bool mute);
};

}  // namespace arena
