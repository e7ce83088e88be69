#pragma once

namespace platform {

// One size for every UI text, as a share of the size the layouts give: the player's text size setting. Texts
// grow with it only as far as their rectangles have room (the renderer fits them, never below the layout's size).
class TextScale {
public:
    static constexpr int MinPercent = 50;
    static constexpr int MaxPercent = 300;

    // Clamped to [MinPercent, MaxPercent]; takes effect from the next frame drawn.
    static void SetPercent(int percent);
    static int Percent() { return s_Percent; }
    static float Factor() { return static_cast<float>(s_Percent) / 100.0f; }

private:
    inline static int s_Percent = 100;
};

}  // namespace platform
