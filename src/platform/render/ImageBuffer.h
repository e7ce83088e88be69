#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace platform {

// RGBA8 pixels, rows from the top.
struct ImageBuffer {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;

    bool Empty() const { return Width <= 0 || Height <= 0; }
    // x from the left, y from the top. Outside the image: transparent black.
    glm::u8vec4 At(int x, int y) const;
    // False (and an error in the log naming the file) when it cannot be written.
    bool WritePng(const std::string& path) const;
};

}  // namespace platform
