#pragma once

#include <map>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace platform {

// Triangle (pointing up), Diamond, Star (five points, one up) and Hexagon fit the circle of the shorter side; they
// tell camps apart by shape where colour alone would not.
enum class SpriteShape { Rect, RoundRect, Circle, CircleHole, Triangle, Diamond, Star, Hexagon };

// How a sprite recipe looks: its shape and colour; the image's own colour tints it.
struct SpriteLook {
    SpriteShape Shape = SpriteShape::Rect;
    glm::vec4 Color{1.0f};
    // Corner radius of round rectangles as a share of the shorter side. [Limit: 0..0.5]
    float CornerRadius = 0.2f;
};

// Reads sprite recipes ("<assets>/Sprites/<name>.json": "shape" rect | roundRect | circle | circleHole | triangle |
// diamond | star | hexagon, "color", optional "radius") once each. A missing or broken recipe draws as a plain
// rectangle, logged once.
class SpriteRecipes {
public:
    explicit SpriteRecipes(std::string assetsDir = {}) : m_AssetsDir(std::move(assetsDir)) {}

    const SpriteLook& Look(std::string_view spriteName);
    void Set(std::string spriteName, SpriteLook look) { m_Looks[std::move(spriteName)] = look; }

private:
    SpriteLook Load(const std::string& spriteName) const;

    std::string m_AssetsDir;
    std::map<std::string, SpriteLook, std::less<>> m_Looks;
};

}  // namespace platform
