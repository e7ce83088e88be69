#pragma once

#include <string>
#include <vector>

#include "platform/anim/ClipSet.h"

namespace arena {

// The game's procedural clips: "Character" (players, tower archers, enemy soldiers) and "Box" (map reward boxes).
// docs/animation.md lists the parts each clip moves, so the content follows the same names.
class ClipLibrary {
public:
    static const std::vector<platform::ClipSet>& Sets();
    // The nodes of an animated model the game looks up by name and takes a pose from (where shots leave, where a
    // cap or a weapon rides): a run nobody watches poses only what leads to these.
    static const std::vector<std::string>& ReadNodes();
};

}  // namespace arena
