#pragma once

#include <vector>

#include "platform/anim/ClipSet.h"

namespace arena {

// The game's procedural clips: "Character" (players, tower archers, enemy soldiers) and "Box" (map reward boxes).
// docs/animation.md lists the parts each clip moves, so the content follows the same names.
class ClipLibrary {
public:
    static const std::vector<platform::ClipSet>& Sets();
};

}  // namespace arena
