#pragma once

#include <functional>

namespace arena {

// What the reward presentation shows and grants: one reward id (-1 for none) and what to do once it has closed.
class RewardData {
public:
    int DataId = -1;
    std::function<void()> OnClose;
};

}  // namespace arena
