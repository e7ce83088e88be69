#pragma once

#include <chrono>
#include <ctime>
#include <iosfwd>

namespace arena {

// What `--frame-stats` prints when the window closes: start-up to the first frame, then frames per second, process
// CPU time per frame and draw calls per frame over the frames after the first (real time, whatever the clock).
class FrameStats {
public:
    FrameStats();

    // As each frame's last pass is drawn, with the frame's draw calls.
    void FrameDone(int drawCalls);
    void Print(std::ostream& out) const;

    int Frames() const { return m_Frames; }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point m_Start;
    Clock::time_point m_FirstFrame;
    Clock::time_point m_LastFrame;
    std::clock_t m_FirstFrameCpu = 0;
    std::clock_t m_LastFrameCpu = 0;
    int m_Frames = 0;
    long long m_DrawCalls = 0;  // after the first frame
};

}  // namespace arena
