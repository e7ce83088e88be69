#pragma once

#include "platform/event/GameEventArgs.h"

namespace arena {

// A level reward card has been opened.
class LevelRewardClickEvent : public platform::GameEvent<LevelRewardClickEvent> {
public:
    void Clear() override {}
};

}  // namespace arena
