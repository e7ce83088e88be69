#pragma once

namespace arena {

// The interstitial pacing the match timer drives. The ad manager implements it and registers itself in
// GameEntry::AdPacing; without one the timer skips these calls.
class IAdPacing {
public:
    virtual ~IAdPacing() = default;
    // The match has run 30 s.
    virtual void SetIsTime35(bool value) = 0;
    virtual void ReduceShowInterCount(int count) = 0;
};

}  // namespace arena
