#pragma once

#include <functional>

namespace arena {

// The full-screen mask that covers scene changes, reached as GameEntry::UIMask.
class IUIMask {
public:
    virtual ~IUIMask() = default;
    virtual void Init() = 0;
    // Covers the screen; onClosed runs once it covers it.
    virtual void MaskFadeIn(std::function<void()> onClosed) = 0;
    // Uncovers the screen, after the next level scene has loaded when waitForScene is set.
    virtual void MaskFadeOut(std::function<void()> onOpened, bool waitForScene) = 0;
    virtual void HideMask() = 0;
};

}  // namespace arena
