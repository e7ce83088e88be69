#pragma once

namespace platform {

// Told when each frame of the main loop begins and ends (the frame profile measures what lies between).
class IFrameObserver {
public:
    virtual ~IFrameObserver() = default;
    virtual void FrameBegan() = 0;
    virtual void FrameEnded() = 0;
};

}  // namespace platform
