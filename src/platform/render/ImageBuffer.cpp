/*
 * Looks up single pixels in a tightly packed four-byte-per-pixel image and saves the whole image
 * as a PNG.
 */
#include "platform/render/ImageBuffer.h"

#include <stb_image_write.h>

#include "platform/base/Log.h"

namespace platform {

glm::u8vec4 ImageBuffer::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width || y >= Height) {
        return glm::u8vec4(0);
    }
    // The maths is done in size_t so that a large image cannot overflow int. With Width 10, pixel
    // (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(x)) * 4;
    return glm::u8vec4(Pixels[i], Pixels[i + 1], Pixels[i + 2], Pixels[i + 3]);
}

bool ImageBuffer::WritePng(const std::string& path) const {
    // The PNG writer reads Width * Height * 4 bytes through a bare pointer, so a shorter buffer
    // must be refused first.
    if (Empty() || Pixels.size() < static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height) * 4) {
        Log::Error("Screenshot '{0}' has no pixels to write.", path);
        return false;
    }
    if (stbi_write_png(path.c_str(), Width, Height, 4, Pixels.data(), Width * 4) == 0) {
        Log::Error("Screenshot '{0}' could not be written.", path);
        return false;
    }
    return true;
}

}  // namespace platform
