/*
 * Converts the health notice mode to and from its name and its number, giving an empty optional
 * for input that matches no mode.
 */
#pragma once

#include <optional>
#include <string_view>

namespace arena {

// When the splash view shows the health notice.
enum class AntiAddict { AlwaysShow = 1, AlwaysHide = 2, OnlyCN = 3 };

constexpr std::string_view ToString(AntiAddict value) {
    switch (value) {
        case AntiAddict::AlwaysShow:
            return "AlwaysShow";
        case AntiAddict::AlwaysHide:
            return "AlwaysHide";
        case AntiAddict::OnlyCN:
            return "OnlyCN";
    }
    return "Unknown";
}

constexpr std::optional<AntiAddict> AntiAddictFromName(std::string_view name) {
    // Comparing through ToString keeps the spellings in one place; the match is case-sensitive.
    for (AntiAddict value : {AntiAddict::AlwaysShow, AntiAddict::AlwaysHide, AntiAddict::OnlyCN}) {
        if (ToString(value) == name) {
            return value;
        }
    }
    return std::nullopt;
}

// The range test relies on the enumerators being contiguous from 1 to 3, so a new mode must extend
// it.
constexpr std::optional<AntiAddict> AntiAddictFromValue(long long value) {
    if (value < 1 || value > 3) {
        return std::nullopt;
    }
    return static_cast<AntiAddict>(value);
}

}  // namespace arena
