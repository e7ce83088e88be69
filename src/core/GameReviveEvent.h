#pragma once

#include <memory>

#include "platform/event/GameEventArgs.h"

namespace arena {

// The answer of the revive offer: true when the player is revived.
class GameReviveEvent : public platform::GameEvent<GameReviveEvent> {
public:
    bool Revive = false;

    static std::unique_ptr<GameReviveEvent> Create(bool revive) {
        auto e = std::make_unique<GameReviveEvent>();
        e->Revive = revive;
        return e;
    }

    void Clear() override { Revive = false; }
};

}  // namespace arena
