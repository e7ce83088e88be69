#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/UIRect.h"

namespace arena {

// Places the players' name plates on the screen so none overlaps another and none is cut by the screen's edge.
// Pure and deterministic: the same plates give the same places, so a still scene never jitters, and the order of
// precedence is the plates' own (the local player first, then by key), never their current screen order, so two
// plates passing each other do not swap places.
class NamePlateLayout {
public:
    struct Plate {
        glm::vec2 Anchor{0.0f};  // where the plate would sit unmoved (its centre)
        glm::vec2 Size{0.0f};    // [Limit: >= 0]
        bool Own = false;        // the local player's: placed first, never pushed, always shown
        int Key = 0;             // stable order among the others
    };

    struct Placement {
        glm::vec2 Centre{0.0f};
        bool Shown = true;  // false for a plate of a player off the screen (its arrow shows the way)
    };

    // Room kept free between plates and to the screen's edge. [Units: root units]
    static constexpr float Gap = 4.0f;

    // Screen is the visible area in the plates' units. A plate whose foot (over its player's head) is off the
    // screen is not shown, the local player's excepted; one the edge would cut is pulled in whole.
    // Keep-clear areas (the towers' level bars) are avoided like placed plates, but never move; the local player's
    // plate, which never moves, may still cover one.
    static std::vector<Placement> Arrange(const std::vector<Plate>& plates, const platform::UIRect& screen,
                                          const std::vector<platform::UIRect>& keepClear = {});

    static platform::UIRect RectOf(const glm::vec2& centre, const glm::vec2& size);
    static bool Overlap(const platform::UIRect& a, const platform::UIRect& b);

    // Contrast ratio of two colours (1 to 21), by their relative luminance; alpha is ignored.
    static float Contrast(const glm::vec4& a, const glm::vec4& b);
    // The backing for a name in this colour: dark or light, whichever sets the name off more.
    static glm::vec4 PlateColorFor(const glm::vec4& nameColor);
    static constexpr glm::vec4 DarkPlate{0.06f, 0.08f, 0.11f, 0.9f};
    static constexpr glm::vec4 LightPlate{0.97f, 0.97f, 0.95f, 0.92f};

    // Width of a line of text of this font size, good enough to size a backing plate without the renderer's
    // glyphs: wide glyphs (CJK and the like) count as one em, the others as a little over half.
    static float EstimateTextWidth(std::string_view utf8, float fontSize);
};

}  // namespace arena
