#pragma once

#include <string>

namespace OrvSDK {

enum class DesktopAdKind { None, Splash, RewardedVideo, Interstitial };

// The full-screen ad the simulated plug-in is showing, for the presentation to draw over the game. Its close button
// is DesktopSDKPlugin::CloseShowingAd, a tap on it DesktopSDKPlugin::ClickShowingAd.
struct DesktopAdOverlay {
    DesktopAdKind Kind = DesktopAdKind::None;
    float TotalSeconds = 0.0f;  // how long the ad runs by itself
    float SecondsLeft = 0.0f;   // until the ad ends by itself (a video then rewards); counts down in whole seconds
    std::string SlotId;         // interstitial slot, empty for the default one

    bool IsShowing() const { return Kind != DesktopAdKind::None; }
};

}  // namespace OrvSDK
