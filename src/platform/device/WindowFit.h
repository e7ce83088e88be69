#pragma once

#include <glm/glm.hpp>

namespace platform {

// The size a window opens at when none is asked for: the portrait phone shape of the layouts, as large as fits in
// a share of the display's usable area, so it never opens taller than a laptop's screen.
class WindowFit {
public:
    static constexpr float UsableShare = 0.9f;             // of the usable height and width [Limit: 0..1]
    static constexpr glm::ivec2 Shape{9, 16};              // width : height
    static constexpr glm::ivec2 WithoutDisplay{540, 960};  // when the display's size is unknown [Units: points]

    // The window size in screen points for a display's usable area (without panels and docks) in points.
    static glm::ivec2 Portrait(const glm::ivec2& usable);
};

}  // namespace platform
