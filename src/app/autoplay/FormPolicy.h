#pragma once

#include <cstdint>

namespace arena {

// How the pilot answers the result forms of one match. Drawn from the run's seed and the match number, not
// from the game's random streams, so the same run makes the same choices without moving any match.
struct FormPolicy {
    // Watch the success form's video for the multiplied gold instead of collecting the plain gold.
    bool SuccessVideo = false;
    // Take the revive offer; otherwise let it lapse.
    bool TakeRevive = true;
    // Watch the skin unlock form's video; otherwise skip the skin.
    bool SkinVideo = false;

    static FormPolicy For(std::uint64_t seed, int match);
};

}  // namespace arena
