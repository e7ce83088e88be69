/*
 * Picks the clip set that suits an animator by counting how many of its states each set has a clip
 * for.
 */
#include "platform/anim/ClipSet.h"

#include <algorithm>
#include <cstddef>

#include "platform/scene/Animator.h"

namespace platform {

const ClipSet* ClipSet::Choose(const std::vector<ClipSet>& sets, const std::vector<AnimatorState>& states) {
    const ClipSet* best = nullptr;
    std::size_t bestCount = 0;
    for (const ClipSet& set : sets) {
        const auto count = static_cast<std::size_t>(std::count_if(
            states.begin(), states.end(), [&set](const AnimatorState& s) { return set.FindClip(s.Name) != nullptr; }));
        // Strictly greater: counts 2, 3, 3 pick the second set, and a set with 0 is never picked.
        if (count > bestCount) {
            best = &set;
            bestCount = count;
        }
    }
    return best;
}

}  // namespace platform
