#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace platform {

// What a sprite recipe ("shape", "color", "radius") or the font recipes file may hold. Each problem names the
// key ("shape: expected one of rect, roundRect, circle, circleHole"); no problems means the renderer can read
// every value it looks at without meeting a wrong type.
class RecipeRules {
public:
    static std::vector<std::string> Sprite(const nlohmann::json& recipe);
    // The whole "Fonts.json": an object of font recipes, each an object of faces plus "fallback" and "comment".
    static std::vector<std::string> Fonts(const nlohmann::json& recipes);
    // One font recipe of that file; problems are prefixed with the recipe's name by Fonts.
    static std::vector<std::string> Font(const nlohmann::json& recipe);
};

}  // namespace platform
