#pragma once

#include <glm/glm.hpp>

namespace platform {

// Where frames go: the window's GL drawable. The device layer implements it; the renderer only draws into the
// current context and asks the surface to show the frame.
class RenderSurface {
public:
    virtual ~RenderSurface() = default;
    // Drawable size in pixels (larger than the window size on high-DPI screens).
    virtual glm::ivec2 DrawableSize() const = 0;
    virtual void Present() = 0;
};

}  // namespace platform
