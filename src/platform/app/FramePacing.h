#pragma once

#include <chrono>
#include <functional>

#include "platform/app/IFramePacing.h"

namespace platform {

// The time a pacer reads and waits on; a test hands in one that only moves when told.
class IPacingClock {
public:
    virtual ~IPacingClock() = default;
    virtual double Now() = 0;  // [Units: s] from any fixed start
    virtual void SleepUntil(double seconds) = 0;
};

class SteadyPacingClock : public IPacingClock {
public:
    double Now() override;
    void SleepUntil(double seconds) override;

private:
    std::chrono::steady_clock::time_point m_Start = std::chrono::steady_clock::now();
};

// Holds the window's frames to a cap by waiting out the rest of each frame's share after it is presented. The
// frames keep a steady beat; a frame that runs late by more than a whole share starts a new beat rather than
// letting the next frames rush to catch up.
class FramePacing : public IFramePacing {
public:
    static constexpr int MaxFrameCap = 1000;  // [Units: frames/s]
    // Turns the display's vsync on or off; false when it refuses.
    using VsyncSink = std::function<bool(bool)>;

    FramePacing(IPacingClock& clock, VsyncSink vsync, bool vsyncOn);

    // A cap below 0 is taken as no cap, one above MaxFrameCap as MaxFrameCap.
    void SetFrameCap(int framesPerSecond) override;
    int FrameCap() const override { return m_Cap; }
    bool SetVsync(bool vsync) override;
    bool Vsync() const override { return m_Vsync; }

    // Called once a frame, after it is presented; waits when the frame came in early.
    void FrameDone();

private:
    IPacingClock& m_Clock;
    VsyncSink m_VsyncSink;
    bool m_Vsync;
    int m_Cap = 0;
    bool m_Started = false;
    double m_Next = 0.0;  // when the next frame may end [Units: s]
};

}  // namespace platform
