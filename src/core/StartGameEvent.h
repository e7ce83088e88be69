#pragma once

#include <memory>

#include "platform/event/GameEventArgs.h"

namespace arena {

// The match has started (the game form opened).
class StartGameEvent : public platform::GameEvent<StartGameEvent> {
public:
    static std::unique_ptr<StartGameEvent> Create() { return std::make_unique<StartGameEvent>(); }
    void Clear() override {}
};

}  // namespace arena
