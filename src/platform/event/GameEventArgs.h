#pragma once

#include <string_view>
#include <typeinfo>

namespace platform {

// A stable id from a type's name: the same for every run of the same build, so event ids never depend on
// registration order.
int StableEventId(std::string_view typeName);

// Payload of one event-pool event. Handlers receive it by reference; Clear runs after the last handler.
class GameEventArgs {
public:
    virtual ~GameEventArgs() = default;
    virtual int Id() const = 0;
    virtual void Clear() = 0;
};

// Base of a concrete event type: `class StartGameEvent : public platform::GameEvent<StartGameEvent>`.
template <typename T>
class GameEvent : public GameEventArgs {
public:
    static int EventId() {
        static const int id = StableEventId(typeid(T).name());
        return id;
    }
    int Id() const override { return EventId(); }
};

}  // namespace platform
