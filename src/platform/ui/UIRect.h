#pragma once

#include <glm/glm.hpp>

namespace platform {

// An axis-aligned rectangle in screen pixels, origin at the bottom left, y up.
struct UIRect {
    glm::vec2 Min{0.0f};
    glm::vec2 Max{0.0f};

    glm::vec2 Size() const { return Max - Min; }
    glm::vec2 Center() const { return (Min + Max) * 0.5f; }
    bool Contains(const glm::vec2& point) const {
        return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
    }
    UIRect Intersect(const UIRect& other) const {
        UIRect r{glm::max(Min, other.Min), glm::min(Max, other.Max)};
        r.Max = glm::max(r.Max, r.Min);
        return r;
    }
};

}  // namespace platform
