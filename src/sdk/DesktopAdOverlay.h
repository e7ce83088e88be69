#pragma once

#include <string>

namespace OrvSDK {

enum class DesktopAdKind { None, Splash, RewardedVideo, Interstitial };

// The full-screen ad the simulated plug-in is showing, for the presentation to draw over the game.
struct DesktopAdOverlay {
    DesktopAdKind Kind = DesktopAdKind::None;
    float SecondsLeft = 0.0f;  // until the ad ends by itself (a video then rewards)
    std::string SlotId;        // interstitial slot, empty for the default one

    bool IsShowing() const { return Kind != DesktopAdKind::None; }
};

}  // namespace OrvSDK
