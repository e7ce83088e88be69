#pragma once

namespace platform {
class Transform;
}  // namespace platform

namespace arena {

// The level number painted on an island's top in flat seven-segment digits, readable from the map camera. Built
// of the renderer's own boxes, so it shows wherever the island does; rebuilt only when the number changes.
class IslandNumber {
public:
    static constexpr const char* NodeName = "LevelDigits";
    static constexpr float TopHeight = 5.07f;     // [Units: m] just above the island's grass
    static constexpr float DigitHeight = 2.6f;    // [Units: m] along the road
    static constexpr float DigitWidth = 1.4f;     // [Units: m]
    static constexpr float Stroke = 0.4f;         // [Units: m]
    static constexpr float DigitSpacing = 0.55f;  // [Units: m] between digits

    static void Show(platform::Transform& island, int number);
};

}  // namespace arena
