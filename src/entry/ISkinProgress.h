#pragma once

namespace arena {

// The skin being earned, as the result forms read it: whether it is complete and the percentage on show. The skin
// progress manager of the shop answers it (GameEntry::SkinProgress).
class ISkinProgress {
public:
    virtual ~ISkinProgress() = default;
    // True once the skin is complete; the shown percentage then jumps to the stored one.
    virtual bool RealProgressIsMax() = 0;
    // Advances the shown percentage by dt towards the stored one and returns it, rounded up. [Units: %]
    virtual int GetCurProgress(float dt) = 0;
    // The skin in progress, 0 when none.
    virtual int GetSkinID() const = 0;
};

}  // namespace arena
