#pragma once

#include <string_view>

#include <glm/glm.hpp>

namespace arena {

// Colours the tables write as hexadecimal texts without the "#".
class KivColorUtility {
public:
    // "RGB", "RGBA", "RRGGBB" or "RRGGBBAA"; anything else gives (0, 0, 0, 0).
    static glm::vec4 ColorTryParseHtmlString(std::string_view text);
};

}  // namespace arena
