#pragma once

#include <deque>
#include <optional>
#include <string>

namespace arena {

// The toasts a desktop shows, for the presentation to draw: one at a time, later ones wait their turn, as on a
// phone. Time is real time (toasts run on over a paused game).
class DesktopToastModel {
public:
    // The phone's two toast lengths: 0 short, 1 long; any other value counts as short.
    static constexpr float ShortSeconds = 2.0f;
    static constexpr float LongSeconds = 3.5f;
    // More than this many waiting toasts drops the newest: nobody reads a backlog.
    static constexpr std::size_t MaxQueued = 8;

    struct Toast {
        std::string Text;
        int Length = 0;
        float SecondsLeft = 0.0f;
    };

    void Show(std::string text, int length);
    void Update(float realElapseSeconds);

    // The toast on screen, if any.
    const std::optional<Toast>& Current() const { return m_Current; }
    std::size_t QueuedCount() const { return m_Queue.size(); }
    int ShownCount() const { return m_Shown; }

private:
    static float SecondsOf(int length) { return length == 1 ? LongSeconds : ShortSeconds; }
    void Next();

    std::optional<Toast> m_Current;
    std::deque<Toast> m_Queue;
    int m_Shown = 0;
};

}  // namespace arena
