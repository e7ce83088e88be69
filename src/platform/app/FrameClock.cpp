/*
 * Supplies the length of each frame, either fixed or measured between calls and capped.
 */
#include "platform/app/FrameClock.h"

#include <algorithm>
#include <cmath>

namespace platform {

FixedFrameClock::FixedFrameClock(float frameSeconds)
    : m_FrameSeconds(std::isfinite(frameSeconds) && frameSeconds > 0.0f ? frameSeconds : 1.0f / 60.0f) {}

SteadyFrameClock::SteadyFrameClock(float maxFrameSeconds)
    : m_MaxFrameSeconds(std::isfinite(maxFrameSeconds) && maxFrameSeconds > 0.0f ? maxFrameSeconds : 0.25f) {}

float SteadyFrameClock::NextFrameSeconds() {
    const Clock::time_point now = Clock::now();
    // The first call has no earlier reading to measure from.
    if (!m_Started) {
        m_Started = true;
        m_Last = now;
        return 0.0f;
    }
    const float seconds = std::chrono::duration<float>(now - m_Last).count();
    m_Last = now;
    // With a 0.25 s limit a 2 s stall counts as 0.25 s, and the rest is dropped because m_Last has
    // already moved on.
    return std::clamp(seconds, 0.0f, m_MaxFrameSeconds);
}

}  // namespace platform
