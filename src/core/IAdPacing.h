#pragma once

namespace arena {

// The interstitial pacing the match timer drives: the ad manager, as GameEntry::AdPacing.
class IAdPacing {
public:
    virtual ~IAdPacing() = default;
    // The match has run 30 s.
    virtual void SetIsTime35(bool value) = 0;
    virtual void ReduceShowInterCount(int count) = 0;
};

}  // namespace arena
