#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace arena {

// One row of the world ranking; RankIndex 1 is the best place.
struct RankCellData {
    std::int32_t RankIndex = 0;
    std::string Nickname;
    float Score = 0;
    // RGBA; kept for the rank list's layout, not used.
    std::array<float, 4> color{1, 1, 1, 1};
};

}  // namespace arena
