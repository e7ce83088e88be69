#pragma once

namespace platform {

// Polled once at the start of every frame. The device layer fills the input model; headless has no source.
class IInputSource {
public:
    virtual ~IInputSource() = default;
    virtual void PollInput() = 0;
    // A window close or an OS quit request.
    virtual bool QuitRequested() const { return false; }
};

}  // namespace platform
