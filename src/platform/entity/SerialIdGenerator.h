#pragma once

namespace platform {

// Entity ids the game makes for itself: -1, -2, -3, ... counting down, never repeating and never reset for the
// generator's life. Positive ids stay free for entities whose id the game fixes by hand.
class SerialIdGenerator {
public:
    int Next();
    // The id handed out last; 0 before the first.
    int Last() const { return m_Last; }

private:
    int m_Last = 0;
};

}  // namespace platform
