#pragma once

#include <functional>

#include "platform/ui/Image.h"

namespace arena {

// What a picture load fills and whom it tells.
struct ImageLoadSpriteData {
    std::function<void(platform::Image&, const platform::SpritePtr&)> LoadSpriteCallback;
    platform::Image* Image = nullptr;
};

}  // namespace arena
