#pragma once

namespace arena {

// The ad pacing calls of towers and crossbows.
class IBuildAds {
public:
    virtual ~IBuildAds() = default;
    // The local player's camp has a site above level 1.
    virtual void SetIsLevelUp2() = 0;
    // The in-match interstitial request.
    virtual void ShowGameInter() = 0;
};

}  // namespace arena
