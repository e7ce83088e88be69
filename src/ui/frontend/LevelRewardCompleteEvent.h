#pragma once

#include "platform/event/GameEventArgs.h"

namespace arena {

// An opened level reward card has folded away after its reward was shown.
class LevelRewardCompleteEvent : public platform::GameEvent<LevelRewardCompleteEvent> {
public:
    void Clear() override {}
};

}  // namespace arena
