#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace arena {

class DRCastle;

// Reads of the castle table shared by the castle view and its parts.
class CastleRows {
public:
    // The experience bar is full at this much. [Units: points]
    static constexpr int MaxExp = 1500;

    // The row of that castle level, or nullptr.
    static const DRCastle* ByLevel(int level);
    // The row with the highest level, or nullptr for an empty table.
    static const DRCastle* Highest();
    // Names of the scenery items every level below `castleLevel` has sunk, blanks and "-" dropped.
    static std::vector<std::string> SunkItems(int castleLevel);
    // "x,y,z" as a vector: anything but three parts gives (1, 1, 1), a part that is no number counts 0.
    static glm::vec3 CameraOffset(const std::string& text);
};

}  // namespace arena
