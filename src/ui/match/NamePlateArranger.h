#pragma once

#include <vector>

#include "ui/match/NamePlateLayout.h"

namespace platform {
class RectTransform;
}  // namespace platform

namespace arena {

class GoldItem;
class HUDItemManager;

// After the head bars have followed their players, moves them apart so no two overlap, none covers a tower's level
// bar and none is cut by the screen's edge, lifts each above its player's stack, keeps the name at a legible size in
// screen pixels and draws the local player's bar over the others.
class NamePlateArranger {
public:
    // The smallest height of a name on the screen. [Units: pixels]
    static constexpr float MinNamePixels = 20.0f;
    // Room between the top of a carried stack and the bar over it. [Units: m]
    static constexpr float StackClearance = 0.7f;

    // towerBars, when given, are kept clear: a name does not cover a tower's level.
    void Arrange(HUDItemManager& gold, const HUDItemManager* towerBars = nullptr);

    // How much an item is enlarged so its name is at least MinNamePixels high at pixelsPerUnit root units.
    static float ItemScale(float pixelsPerUnit);

private:
    struct Arranged {
        GoldItem* Item = nullptr;
        glm::vec2 Offset{0.0f};  // plate centre from the item's position, at the item's scale
    };

    // Kept between frames so a frame allocates nothing once the match has its players.
    std::vector<NamePlateLayout::Plate> m_Plates;
    std::vector<Arranged> m_Arranged;
    std::vector<platform::UIRect> m_KeepClear;
};

}  // namespace arena
