#pragma once

#include <memory>

#include "platform/event/GameEventArgs.h"

namespace arena {

class PlayerEntity;

// A player was knocked out; the killer is null when the slain player fell on its own.
// Handlers use the pointers only while the event is delivered.
class GameKillEvent : public platform::GameEvent<GameKillEvent> {
public:
    PlayerEntity* KillerOwner = nullptr;
    PlayerEntity* SlainOwner = nullptr;

    static std::unique_ptr<GameKillEvent> Create(PlayerEntity* killer, PlayerEntity* slain) {
        auto e = std::make_unique<GameKillEvent>();
        e->KillerOwner = killer;
        e->SlainOwner = slain;
        return e;
    }

    void Clear() override {
        KillerOwner = nullptr;
        SlainOwner = nullptr;
    }
};

}  // namespace arena
