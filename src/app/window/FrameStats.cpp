/*
 * Takes wall-clock and CPU readings as frames finish and turns them into averages when printed.
 * The first frame serves only as the baseline, which keeps start-up cost out of the averages.
 */
#include "app/window/FrameStats.h"

#include <ostream>

#include "platform/base/Format.h"

namespace arena {

FrameStats::FrameStats() : m_Start(Clock::now()) {}

void FrameStats::FrameDone(int drawCalls) {
    const Clock::time_point now = Clock::now();
    const std::clock_t cpu = std::clock();
    if (m_Frames == 0) {
        m_FirstFrame = now;
        m_FirstFrameCpu = cpu;
    } else {
        // The first frame's calls are left out because the measured span begins when that frame
        // ends.
        m_DrawCalls += drawCalls;
    }
    m_LastFrame = now;
    m_LastFrameCpu = cpu;
    ++m_Frames;
}

void FrameStats::Print(std::ostream& out) const {
    if (m_Frames == 0) {
        out << "Frame stats: no frame was drawn." << std::endl;
        return;
    }
    const double startup = std::chrono::duration<double>(m_FirstFrame - m_Start).count();
    // Counts the intervals between frames: 61 frames give 60, the divisor for all three averages.
    const int measured = m_Frames - 1;
    const double seconds = std::chrono::duration<double>(m_LastFrame - m_FirstFrame).count();
    const double cpuMs = 1000.0 * static_cast<double>(m_LastFrameCpu - m_FirstFrameCpu) / CLOCKS_PER_SEC;
    out << platform::Format("Frame stats: first frame after {0:0.000} s; ", startup);
    // Also covers two readings at the same instant, which would make the frame rate divide by
    // zero.
    if (measured <= 0 || seconds <= 0.0) {
        out << "one frame only." << std::endl;
        return;
    }
    out << platform::Format(
               "{0} frames in {1:0.00} s: {2:0.0} frames per second, {3:0.00} ms process CPU per frame, {4:0.0} draw "
               "calls per frame.",
               measured, seconds, measured / seconds, cpuMs / measured, static_cast<double>(m_DrawCalls) / measured)
        << std::endl;
}

}  // namespace arena
