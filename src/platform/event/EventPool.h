#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/event/GameEventArgs.h"

namespace platform {

// Typed events delivered to subscribers now (FireNow) or at the next Update (Fire). One thread, no locks.
class EventPool {
public:
    using Handler = std::function<void(const void* sender, GameEventArgs& e)>;
    using SubscriptionId = std::uint64_t;

    // Returns a non-zero id for Unsubscribe. The owner, when given, lets UnsubscribeAll drop every handler it added.
    SubscriptionId Subscribe(int eventId, Handler handler, const void* owner = nullptr);
    bool Unsubscribe(int eventId, SubscriptionId subscription);
    int UnsubscribeAll(const void* owner);

    template <typename T>
    SubscriptionId Subscribe(std::function<void(const void* sender, T& e)> handler, const void* owner = nullptr) {
        return Subscribe(
            T::EventId(),
            [h = std::move(handler)](const void* sender, GameEventArgs& e) { h(sender, static_cast<T&>(e)); }, owner);
    }

    int Count(int eventId) const;
    bool Check(int eventId, SubscriptionId subscription) const;

    // Queued; delivered by the next Update. Events fired while delivering wait for the Update after that.
    void Fire(const void* sender, std::unique_ptr<GameEventArgs> e);
    // Delivered before returning.
    void FireNow(const void* sender, std::unique_ptr<GameEventArgs> e);

    void Update();
    std::size_t QueuedCount() const { return m_Queue.size(); }
    // Drops queued events and every subscription.
    void Shutdown();

private:
    struct Subscription {
        SubscriptionId Id;
        const void* Owner;
        Handler Callback;
    };
    struct Queued {
        const void* Sender;
        std::unique_ptr<GameEventArgs> Event;
    };

    void Deliver(const void* sender, GameEventArgs& e);

    std::unordered_map<int, std::vector<Subscription>> m_Handlers;
    std::deque<Queued> m_Queue;
    SubscriptionId m_NextId = 1;
};

}  // namespace platform
