/*
 * Lists the ad kinds and actions a KivADEvent can carry, with 0 as the unset value that its Clear
 * restores.
 */
#pragma once

namespace arena {

enum class KivADType {
    Undefined = 0,
    Video = 1,
    RewardedVideo = 2,
    Playable = 3,
    Interstitial = 4,
    OfferWall = 5,
    Banner = 6,
    Splash = 7,
    Native = 8
};

enum class KivADAction {
    Undefined = 0,
    Clicked = 1,
    Show = 2,
    FailedShow = 3,
    RewardReceived = 4,
    Close = 5,
    Request = 6,
    Loaded = 7,
    ReceiveSuccess = 8,
    ReceiveFailed = 9
};

}  // namespace arena
