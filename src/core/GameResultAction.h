#pragma once

#include <functional>

#include "types/GameTypes.h"

namespace arena {

// User data of the result forms: `action` runs when the form closes and opens the next step of the result chain.
class GameResultAction {
public:
    std::function<void()> action;
    // Declared for the forms; none calls it.
    std::function<void(GameFinish)> ReviveAction;
};

}  // namespace arena
