/*
 * Plain data holder for one flag, false until set.
 */
#pragma once

namespace arena {

class GameResultArgs {
public:
    bool success = false;
};

}  // namespace arena
