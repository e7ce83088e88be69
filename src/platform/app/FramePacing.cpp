/*
 * Holds frames to a cap by keeping the moment when the next frame may end and sleeping until then
 * on the clock it was given. FrameDone does the waiting and moves that moment on; a changed cap
 * restarts the beat. The vsync state goes through the sink, if there is one, and is remembered
 * unless refused.
 */
#include "platform/app/FramePacing.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace platform {

double SteadyPacingClock::Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_Start).count();
}

void SteadyPacingClock::SleepUntil(double seconds) {
    std::this_thread::sleep_until(m_Start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                std::chrono::duration<double>(seconds)));
}

FramePacing::FramePacing(IPacingClock& clock, VsyncSink vsync, bool vsyncOn)
    : m_Clock(clock), m_VsyncSink(std::move(vsync)), m_Vsync(vsyncOn) {}

void FramePacing::SetFrameCap(int framesPerSecond) {
    const int cap = std::clamp(framesPerSecond, 0, MaxFrameCap);
    if (cap != m_Cap) {
        m_Cap = cap;
        m_Started = false;
    }
}

bool FramePacing::SetVsync(bool vsync) {
    if (m_VsyncSink && !m_VsyncSink(vsync)) {
        return false;
    }
    m_Vsync = vsync;
    return true;
}

void FramePacing::FrameDone() {
    if (m_Cap <= 0) {
        return;
    }
    const double share = 1.0 / static_cast<double>(m_Cap);
    const double now = m_Clock.Now();
    if (!m_Started) {
        m_Started = true;
        m_Next = now + share;
        return;
    }
    if (now < m_Next) {
        m_Clock.SleepUntil(m_Next);
        m_Next += share;
    } else if (now - m_Next > share) {
        m_Next = now + share;
    } else {
        m_Next += share;
    }
}

}  // namespace platform
