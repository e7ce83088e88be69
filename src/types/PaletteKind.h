#pragma once

#include <optional>
#include <string_view>

namespace arena {

// Which camp colours the match shows: the shipped ones, or a set chosen to stay apart under every common
// colour-vision deficiency (and shown with a shape per camp).
enum class PaletteKind { Standard, ColourBlind };

// "standard" or "colourblind"; anything else is no palette.
constexpr std::optional<PaletteKind> ParsePaletteKind(std::string_view text) {
    if (text == "standard") {
        return PaletteKind::Standard;
    }
    if (text == "colourblind") {
        return PaletteKind::ColourBlind;
    }
    return std::nullopt;
}

}  // namespace arena
