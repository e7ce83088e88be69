#pragma once

#include <chrono>

namespace platform {

// Where the real duration of each frame comes from.
class IFrameClock {
public:
    virtual ~IFrameClock() = default;
    // Real seconds since the previous call (the first call starts the clock).
    virtual float NextFrameSeconds() = 0;
};

// Headless: every frame lasts the same, so a run replays exactly and goes as fast as the CPU allows.
class FixedFrameClock : public IFrameClock {
public:
    // [Limit: > 0] [Units: s]
    explicit FixedFrameClock(float frameSeconds = 1.0f / 60.0f);
    float NextFrameSeconds() override { return m_FrameSeconds; }

private:
    float m_FrameSeconds;
};

// Windowed: measures the wall clock. A long stall (debugger, window drag) is clamped so the game does not
// jump ahead by seconds in one frame.
class SteadyFrameClock : public IFrameClock {
public:
    // [Limit: > 0] [Units: s]
    explicit SteadyFrameClock(float maxFrameSeconds = 0.25f);
    float NextFrameSeconds() override;

private:
    using Clock = std::chrono::steady_clock;
    float m_MaxFrameSeconds;
    Clock::time_point m_Last{};
    bool m_Started = false;
};

}  // namespace platform
