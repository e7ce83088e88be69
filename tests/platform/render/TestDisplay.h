#pragma once

#include <memory>
#include <string>

#include "platform/device/SdlWindow.h"

namespace rendertest {

// A display for window tests: the one in DISPLAY, else a private Xvfb started for this process (software GL,
// Mesa llvmpipe). Empty when neither can be had; tests then skip.
class TestDisplay {
public:
    static bool Available();
    // Why there is no display, for the skip message.
    static const std::string& Reason();
    // A hidden-or-shown window of the given drawable size with a GL ES 3 context; nullptr when none.
    static std::unique_ptr<platform::SdlWindow> OpenWindow(int width, int height);
};

}  // namespace rendertest
