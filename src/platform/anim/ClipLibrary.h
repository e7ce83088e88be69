#pragma once

#include <string_view>
#include <vector>

#include "platform/anim/ClipSet.h"

namespace platform {

struct AnimatorState;

// The game's procedural clips: "Character" (players, tower archers, enemy soldiers) and "Box" (map reward boxes).
// docs/animation.md lists the parts each clip moves, so the content follows the same names.
class ClipLibrary {
public:
    static const std::vector<ClipSet>& Sets();
    // The set with clips for the most of the animator's states; ties go to the earlier set. nullptr when no set
    // knows any of them.
    static const ClipSet* ChooseSet(const std::vector<ClipSet>& sets, const std::vector<AnimatorState>& states);
};

}  // namespace platform
