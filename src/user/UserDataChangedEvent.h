#pragma once

#include "platform/event/GameEventArgs.h"

namespace arena {

// Fired after every save of the user record; no payload.
class UserDataChangedEvent : public platform::GameEvent<UserDataChangedEvent> {
public:
    void Clear() override {}
};

}  // namespace arena
