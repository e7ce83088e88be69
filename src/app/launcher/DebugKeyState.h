#pragma once

#include <set>

#include "core/IDebugKeys.h"

namespace arena {

// The debug shortcut keys of the shapes without a keyboard device: a key pressed now counts as gone down for the
// current frame and is released when the frame ends.
class DebugKeyState : public IDebugKeys {
public:
    void Press(char key) { m_Down.insert(key); }
    void EndFrame() { m_Down.clear(); }
    bool GetKeyDown(char key) const override { return m_Down.count(key) != 0; }

private:
    std::set<char> m_Down;
};

}  // namespace arena
