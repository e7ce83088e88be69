#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

namespace platform {

// A picture an image shows: its name (the asset path it came from), pixel size and pivot.
struct Sprite {
    std::string Name;
    glm::vec2 Size{0.0f};  // [Units: pixels]
    glm::vec2 Pivot{0.5f};
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace platform
