#pragma once

namespace arena {

// User data of the rank form. The level mode advances the level as it opens the form, and the form may finish
// opening a frame later, so the mode hands over the level number that was just won.
struct RankFormArgs {
    int WonUILevelId = 0;
};

}  // namespace arena
