/*
 * Keeps one handler list per event id and a queue of events waiting for Update. Fire only queues,
 * while FireNow and Update both go through Deliver, which calls the handlers in subscription order
 * and then clears the event. Subscription ids come from one counter for the whole pool.
 */
#include "platform/event/EventPool.h"

#include <algorithm>

namespace platform {

int StableEventId(std::string_view typeName) {
    std::uint32_t hash = 2166136261u;
    for (char c : typeName) {
        // Where char is signed, a negative value would sign-extend without the cast and disturb
        // the upper 24 bits of the hash too.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    // Masking off the top bit keeps the id within 0..2147483647.
    return static_cast<int>(hash & 0x7fffffffu);
}

EventPool::SubscriptionId EventPool::Subscribe(int eventId, Handler handler, const void* owner) {
    SubscriptionId id = m_NextId++;
    m_Handlers[eventId].push_back(Subscription{id, owner, std::move(handler)});
    return id;
}

bool EventPool::Unsubscribe(int eventId, SubscriptionId subscription) {
    auto it = m_Handlers.find(eventId);
    if (it == m_Handlers.end()) {
        return false;
    }
    auto& list = it->second;
    auto found = std::find_if(list.begin(), list.end(), [&](const Subscription& s) { return s.Id == subscription; });
    if (found == list.end()) {
        return false;
    }
    list.erase(found);
    return true;
}

int EventPool::UnsubscribeAll(const void* owner) {
    // Null is the owner of handlers subscribed without one, so it must not match them all here.
    if (owner == nullptr) {
        return 0;
    }
    int removed = 0;
    for (auto& [id, list] : m_Handlers) {
        auto end = std::remove_if(list.begin(), list.end(), [&](const Subscription& s) { return s.Owner == owner; });
        removed += static_cast<int>(list.end() - end);
        list.erase(end, list.end());
    }
    return removed;
}

int EventPool::Count(int eventId) const {
    auto it = m_Handlers.find(eventId);
    return it == m_Handlers.end() ? 0 : static_cast<int>(it->second.size());
}

bool EventPool::Check(int eventId, SubscriptionId subscription) const {
    auto it = m_Handlers.find(eventId);
    if (it == m_Handlers.end()) {
        return false;
    }
    return std::any_of(it->second.begin(), it->second.end(),
                       [&](const Subscription& s) { return s.Id == subscription; });
}

void EventPool::Fire(const void* sender, std::unique_ptr<GameEventArgs> e) {
    if (e) {
        m_Queue.push_back(Queued{sender, std::move(e)});
    }
}

void EventPool::FireNow(const void* sender, std::unique_ptr<GameEventArgs> e) {
    if (e) {
        Deliver(sender, *e);
    }
}

void EventPool::Update() {
    // Counted up front: with 3 events queued and a fourth fired by a handler, 3 go out and 1
    // stays. The empty check ends the loop if a handler calls Shutdown.
    std::size_t pending = m_Queue.size();
    for (std::size_t i = 0; i < pending && !m_Queue.empty(); ++i) {
        // Taken off the queue first, so the event outlives any change a handler makes to the
        // queue.
        Queued item = std::move(m_Queue.front());
        m_Queue.pop_front();
        Deliver(item.Sender, *item.Event);
    }
}

void EventPool::Shutdown() {
    m_Queue.clear();
    m_Handlers.clear();
}

void EventPool::Deliver(const void* sender, GameEventArgs& e) {
    // Handlers may subscribe or unsubscribe while we deliver: walk a snapshot of ids and skip the removed ones.
    auto it = m_Handlers.find(e.Id());
    if (it != m_Handlers.end()) {
        std::vector<SubscriptionId> ids;
        ids.reserve(it->second.size());
        for (const Subscription& s : it->second) {
            ids.push_back(s.Id);
        }
        for (SubscriptionId id : ids) {
            // Looked up again for each id, because a handler may call Shutdown and destroy the
            // list; the remaining ids then find an empty one.
            auto& list = m_Handlers[e.Id()];
            auto found = std::find_if(list.begin(), list.end(), [&](const Subscription& s) { return s.Id == id; });
            if (found == list.end()) {
                continue;
            }
            Handler callback = found->Callback;  // copy: the handler may unsubscribe itself
            callback(sender, e);
        }
    }
    e.Clear();
}

}  // namespace platform
