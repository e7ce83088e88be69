#pragma once

namespace platform {

// What a settings page changes about the pace of the window's frames; the windowed shape has one, headless none.
class IFramePacing {
public:
    virtual ~IFramePacing() = default;
    // At most this many frames a second; 0 for no cap. [Limit: 0..1000] [Units: frames/s]
    virtual void SetFrameCap(int framesPerSecond) = 0;
    virtual int FrameCap() const = 0;
    // Waits for the display's refresh on every frame; false when the display refuses (the old state stays).
    virtual bool SetVsync(bool vsync) = 0;
    virtual bool Vsync() const = 0;
};

}  // namespace platform
