#pragma once

namespace platform {

// Draws the scene and UI models at the end of a frame. Headless has none.
class IRenderer {
public:
    virtual ~IRenderer() = default;
    virtual void Render() = 0;
};

}  // namespace platform
