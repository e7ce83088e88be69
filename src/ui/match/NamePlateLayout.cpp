#include "ui/match/NamePlateLayout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace arena {

namespace {

constexpr float kNarrowAdvance = 0.7f;  // [Units: em]
constexpr float kWideAdvance = 1.0f;    // [Units: em]
constexpr float kTouch = 0.01f;         // [Units: root units]

// The centre's range that keeps a plate of this size inside the screen (the middle when it cannot fit).
glm::vec2 ClampInside(const glm::vec2& centre, const glm::vec2& size, const platform::UIRect& screen) {
    glm::vec2 result = centre;
    for (int axis = 0; axis < 2; ++axis) {
        const float low = screen.Min[axis] + NamePlateLayout::Gap + size[axis] * 0.5f;
        const float high = screen.Max[axis] - NamePlateLayout::Gap - size[axis] * 0.5f;
        result[axis] = low <= high ? std::clamp(centre[axis], low, high) : (screen.Min[axis] + screen.Max[axis]) * 0.5f;
    }
    return result;
}

// The plate's foot, the middle of its lower edge, is over the player's head: off the screen, the player cannot be
// seen and its arrow shows the way instead.
bool FarOffScreen(const NamePlateLayout::Plate& plate, const platform::UIRect& screen) {
    return !screen.Contains(glm::vec2(plate.Anchor.x, plate.Anchor.y - plate.Size.y * 0.5f));
}

}  // namespace

platform::UIRect NamePlateLayout::RectOf(const glm::vec2& centre, const glm::vec2& size) {
    return platform::UIRect{centre - size * 0.5f, centre + size * 0.5f};
}

bool NamePlateLayout::Overlap(const platform::UIRect& a, const platform::UIRect& b) {
    return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}

std::vector<NamePlateLayout::Placement> NamePlateLayout::Arrange(const std::vector<Plate>& plates,
                                                                 const platform::UIRect& screen,
                                                                 const std::vector<platform::UIRect>& keepClear) {
    std::vector<Placement> result(plates.size());
    std::vector<std::size_t> order(plates.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&plates](std::size_t a, std::size_t b) {
        if (plates[a].Own != plates[b].Own) {
            return plates[a].Own;
        }
        return plates[a].Key < plates[b].Key;
    });

    // Placed plates grown by the gap, so plates kept apart by them keep the gap between them.
    std::vector<platform::UIRect> placed;
    placed.reserve(plates.size() + keepClear.size());
    const glm::vec2 gap(Gap * 0.5f);
    for (const platform::UIRect& area : keepClear) {
        placed.push_back(platform::UIRect{area.Min - gap, area.Max + gap});
    }
    auto fits = [&placed](const platform::UIRect& rect) {
        return std::none_of(placed.begin(), placed.end(),
                            [&rect](const platform::UIRect& other) { return Overlap(rect, other); });
    };

    std::vector<float> candidates;
    for (const std::size_t index : order) {
        const Plate& plate = plates[index];
        Placement& placement = result[index];
        if (!plate.Own && FarOffScreen(plate, screen)) {
            placement.Shown = false;
            placement.Centre = plate.Anchor;
            continue;
        }
        const glm::vec2 wanted = ClampInside(plate.Anchor, plate.Size, screen);
        const glm::vec2 grown = plate.Size + gap * 2.0f;
        if (plate.Own) {
            placement.Centre = wanted;
            placed.push_back(RectOf(wanted, grown));
            continue;
        }
        // Moving only up or down keeps a plate over its player; the heights where it can touch a placed plate
        // without overlapping are the only places worth trying besides its own.
        candidates.assign(1, wanted.y);
        for (const platform::UIRect& other : placed) {
            candidates.push_back(other.Max.y + grown.y * 0.5f);
            candidates.push_back(other.Min.y - grown.y * 0.5f);
        }
        std::stable_sort(candidates.begin(), candidates.end(), [&wanted](float a, float b) {
            const float da = std::abs(a - wanted.y);
            const float db = std::abs(b - wanted.y);
            // Nearer first; at equal distance upwards first, as the plates sit over heads.
            return da != db ? da < db : a > b;
        });
        const float low = screen.Min.y + Gap + plate.Size.y * 0.5f;
        const float high = screen.Max.y - Gap - plate.Size.y * 0.5f;
        // A screen too crowded for every plate: a plate that finds no free height stays over its player.
        glm::vec2 chosen = wanted;
        for (const float y : candidates) {
            if (low <= high && (y < low - 1e-3f || y > high + 1e-3f)) {
                continue;
            }
            const glm::vec2 centre(wanted.x, y);
            // A touching candidate must not count as overlapping through rounding.
            if (fits(RectOf(centre, grown - glm::vec2(kTouch)))) {
                chosen = centre;
                break;
            }
        }
        placement.Centre = chosen;
        placed.push_back(RectOf(chosen, grown));
    }
    return result;
}

namespace {

float Linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float Luminance(const glm::vec4& c) {
    return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}

}  // namespace

float NamePlateLayout::Contrast(const glm::vec4& a, const glm::vec4& b) {
    const float la = Luminance(a);
    const float lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

glm::vec4 NamePlateLayout::PlateColorFor(const glm::vec4& nameColor) {
    return Contrast(nameColor, DarkPlate) >= Contrast(nameColor, LightPlate) ? DarkPlate : LightPlate;
}

float NamePlateLayout::EstimateTextWidth(std::string_view utf8, float fontSize) {
    float ems = 0.0f;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        std::size_t length = 1;
        if (lead >= 0xF0) {
            length = 4;
        } else if (lead >= 0xE0) {
            length = 3;
        } else if (lead >= 0xC0) {
            length = 2;
        }
        // Three-byte and longer sequences are mostly wide scripts; two-byte ones are accented Latin and the like.
        ems += length >= 3 ? kWideAdvance : kNarrowAdvance;
        i += length;
    }
    return ems * fontSize;
}

}  // namespace arena
