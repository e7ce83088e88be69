#pragma once

#include <string_view>

namespace arena {

enum class HUDGroupType { None = 1, Hpbar = 2, Gold = 3, PlayerTips = 4 };

// The group's name: the member's own text ("Hpbar").
constexpr std::string_view HUDGroupTypeName(HUDGroupType type) {
    switch (type) {
        case HUDGroupType::Hpbar:
            return "Hpbar";
        case HUDGroupType::Gold:
            return "Gold";
        case HUDGroupType::PlayerTips:
            return "PlayerTips";
        case HUDGroupType::None:
            break;
    }
    return "None";
}

}  // namespace arena
