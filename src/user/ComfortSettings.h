#pragma once

#include "platform/settings/Language.h"

namespace arena {

enum class StickMode { Floating, Fixed };

// Frames per second the window may draw at most; Unlimited draws as fast as it can.
enum class FrameCap { Fps30 = 30, Fps60 = 60, Unlimited = 0 };

// The player's comfort choices, kept in the settings file beside the sound switches.
struct ComfortSettings {
    static constexpr float MaxDeadZone = 0.5f;

    // The match stick and the match's corner buttons swap sides.
    bool LeftHanded = false;
    // Floating: the stick appears where the finger lands; fixed: it stays at its home and drags from there.
    StickMode Stick = StickMode::Floating;
    // Inside this share of the stick's radius the stick reads centred. [Limit: 0..MaxDeadZone]
    float DeadZone = 0.1f;
    // [Limit: 100, 125 or 150] [Units: %]
    int TextSize = 100;
    // Shakes and flashes kept small for players they bother.
    bool ReducedMotion = false;
    FrameCap Cap = FrameCap::Fps60;
    bool Vsync = true;
    // Camp colours told apart by colour-blind players too, with shapes beside them.
    bool ColourBlindPalette = false;
    // English or ChineseSimplified.
    platform::Language Language = platform::Language::English;

    bool operator==(const ComfortSettings&) const = default;
};

}  // namespace arena
