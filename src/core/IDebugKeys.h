#pragma once

namespace arena {

// Keyboard state for the debug shortcuts (C, S, T, Y), as GameEntry::DebugKeys. The shortcuts also need the
// DebugModel setting.
class IDebugKeys {
public:
    virtual ~IDebugKeys() = default;
    // True on the frame the key (an upper-case letter) went down.
    virtual bool GetKeyDown(char key) const = 0;
};

}  // namespace arena
