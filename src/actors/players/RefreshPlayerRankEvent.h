#pragma once

#include <memory>

#include "platform/event/GameEventArgs.h"

namespace arena {

// A dinosaur's level changed: the rank display refreshes.
class RefreshPlayerRankEvent : public platform::GameEvent<RefreshPlayerRankEvent> {
public:
    static std::unique_ptr<RefreshPlayerRankEvent> Create() { return std::make_unique<RefreshPlayerRankEvent>(); }
    void Clear() override {}
};

}  // namespace arena
