/*
 * Turns a sprite name into a shape, colour and corner radius, reading its JSON file on first use.
 * Look answers from a map and calls Load only for names it lacks; Load starts from the default
 * look and returns it at the first check that fails. That default is cached like any other result,
 * so a broken recipe is neither read nor logged again.
 */
#include "platform/render/SpriteRecipes.h"

#include <algorithm>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/base/RegularFile.h"
#include "platform/render/recipe/RecipeRules.h"
#include "platform/scene/ComponentFields.h"

namespace platform {

// The returned reference points into a std::map, so adding other sprites leaves it valid. Set on
// the same name overwrites the look behind it.
const SpriteLook& SpriteRecipes::Look(std::string_view spriteName) {
    auto it = m_Looks.find(spriteName);
    if (it == m_Looks.end()) {
        it = m_Looks.emplace(std::string(spriteName), Load(std::string(spriteName))).first;
    }
    return it->second;
}

SpriteLook SpriteRecipes::Load(const std::string& spriteName) const {
    SpriteLook look;
    if (spriteName.empty() || m_AssetsDir.empty()) {
        // No name or no assets folder is not treated as an error: the default look comes back
        // without a log entry.
        return look;
    }
    // Sprite names are asset paths from layouts: keep them inside the sprite folder.
    if (spriteName.find("..") != std::string::npos || spriteName.front() == '/') {
        Log::Warning("Sprite '{0}' is not a path inside Sprites; drawn as a rectangle.", spriteName);
        return look;
    }
    const std::string path = m_AssetsDir + "/Sprites/" + spriteName + ".json";
    if (auto problem = RegularFile::Problem(path)) {
        Log::Warning("Sprite recipe: {0}; drawn as a rectangle.", *problem);
        return look;
    }
    std::ifstream file(path);
    if (!file) {
        Log::Warning("Sprite recipe '{0}' is missing; drawn as a rectangle.", path);
        return look;
    }
    // With exceptions switched off, a syntax error yields a discarded value, which is not an
    // object and so ends in the branch below.
    const nlohmann::json recipe = nlohmann::json::parse(file, nullptr, false);
    if (!recipe.is_object()) {
        Log::Warning("Sprite recipe '{0}' is not a JSON object; drawn as a rectangle.", path);
        return look;
    }
    // A value of the wrong type would throw out of the frame that first draws the sprite.
    if (const std::vector<std::string> problems = RecipeRules::Sprite(recipe); !problems.empty()) {
        Log::Error("Sprite recipe '{0}' is unusable ({1}); drawn as a plain rectangle.", path, problems.front());
        return look;
    }
    const std::string shape = recipe.value("shape", std::string("rect"));
    if (shape == "roundRect") {
        look.Shape = SpriteShape::RoundRect;
    } else if (shape == "circle") {
        look.Shape = SpriteShape::Circle;
    } else if (shape == "circleHole") {
        look.Shape = SpriteShape::CircleHole;
    } else if (shape == "triangle") {
        look.Shape = SpriteShape::Triangle;
    } else if (shape == "diamond") {
        look.Shape = SpriteShape::Diamond;
    } else if (shape == "star") {
        look.Shape = SpriteShape::Star;
    } else if (shape == "hexagon") {
        look.Shape = SpriteShape::Hexagon;
    } else if (shape != "rect") {
        // Only the shape falls back here; the recipe's colour and radius are still applied.
        Log::Warning("Sprite recipe '{0}' has an unknown shape '{1}'; drawn as a rectangle.", path, shape);
    }
    if (const auto color = recipe.find("color"); color != recipe.end()) {
        ComponentFields::ParseColor(*color, look.Color);
    }
    if (const auto radius = recipe.find("radius"); radius != recipe.end() && radius->is_number()) {
        // The radius is a share of the shorter side, and at 0.5 opposite corners already meet, so
        // 0.8 becomes 0.5. Without a radius the default 0.2 stays.
        look.CornerRadius = std::clamp(radius->get<float>(), 0.0f, 0.5f);
    }
    return look;
}

}  // namespace platform
