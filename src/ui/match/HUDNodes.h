#pragma once

#include <string_view>

namespace platform {
class Image;
class Text;
class Transform;
}  // namespace platform

namespace arena {

// Finds the named parts of a HUD item (direct children first, then depth first).
class HUDNodes {
public:
    static platform::Transform* Find(platform::Transform& root, std::string_view name);
    static platform::Image* FindImage(platform::Transform& root, std::string_view name);
    static platform::Text* FindText(platform::Transform& root, std::string_view name);
};

}  // namespace arena
