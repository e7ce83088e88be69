/*
 * Computes the largest 9:16 window that fits in a share of the display's usable area, bound by
 * height first and by width if that comes out too wide.
 */
#include "platform/device/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace platform {

glm::ivec2 WindowFit::Portrait(const glm::ivec2& usable) {
    if (usable.x <= 0 || usable.y <= 0) {
        return WithoutDisplay;
    }
    const float maxWidth = std::floor(static_cast<float>(usable.x) * UsableShare);
    const float maxHeight = std::floor(static_cast<float>(usable.y) * UsableShare);
    const float aspect = static_cast<float>(Shape.x) / static_cast<float>(Shape.y);
    // Height-bound on every ordinary screen; a tall narrow one binds the width instead.
    float height = maxHeight;
    float width = std::floor(height * aspect);
    // A usable 1440x900 gives 455x810 and skips this; 400x1000 gives 506x900, which becomes
    // 360x640.
    if (width > maxWidth) {
        width = maxWidth;
        height = std::floor(width / aspect);
    }
    return glm::ivec2(std::max(1, static_cast<int>(width)), std::max(1, static_cast<int>(height)));
}

}  // namespace platform
