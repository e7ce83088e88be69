#pragma once

#include "platform/event/GameEventArgs.h"
#include "user/ComfortSettings.h"

namespace arena {

// Fired at once whenever a comfort choice changes; carries the choices before and after the change.
class ComfortSettingsChangedEvent : public platform::GameEvent<ComfortSettingsChangedEvent> {
public:
    ComfortSettings Before;
    ComfortSettings After;

    void Clear() override {
        Before = {};
        After = {};
    }
};

}  // namespace arena
