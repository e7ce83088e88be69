#pragma once

namespace platform {
class SdlInputSource;
class SdlWindow;
class UIManager;
}  // namespace platform

namespace arena {

// The UI's screen is the window's drawable: from the start, and again after every resize, full-screen switch or
// move to a screen of another density, so the forms are laid out and hit-tested on what is shown.
class WindowUISize {
public:
    static void Follow(platform::SdlWindow& window, platform::SdlInputSource& input, platform::UIManager& ui);
};

}  // namespace arena
