#pragma once

#include <cstddef>

namespace platform {

// What the last frame cost.
struct RenderStats {
    int DrawCalls = 0;
    int Cameras = 0;
    std::size_t Instances = 0;
    std::size_t Culled = 0;
    // CPU time spent building and issuing the frame, without waiting for the swap. [Units: ms]
    double CpuMilliseconds = 0.0;
};

}  // namespace platform
