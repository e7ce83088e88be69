#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

// A multicast callback: handlers added and removed by id, called in the order they were added.
// A handler may remove itself (or others) while being called; additions made during a call wait for the next one.
template <typename... Args>
class CallbackList {
public:
    using Handler = std::function<void(Args...)>;
    using HandlerId = std::uint64_t;

    HandlerId Add(Handler handler) {
        const HandlerId id = m_NextId++;
        m_Handlers.push_back({id, std::move(handler)});
        return id;
    }

    bool Remove(HandlerId id) {
        for (auto& entry : m_Handlers) {
            if (entry.Id == id && entry.Callback) {
                entry.Callback = nullptr;
                m_Dirty = true;
                Compact();
                return true;
            }
        }
        return false;
    }

    void Clear() {
        for (auto& entry : m_Handlers) {
            entry.Callback = nullptr;
        }
        m_Dirty = true;
        Compact();
    }

    int Count() const {
        int count = 0;
        for (const auto& entry : m_Handlers) {
            count += entry.Callback ? 1 : 0;
        }
        return count;
    }

    void Invoke(Args... args) {
        ++m_Depth;
        const std::size_t count = m_Handlers.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Copy: the handler may remove itself, which must not destroy the function while it runs.
            Handler handler = m_Handlers[i].Callback;
            if (handler) {
                handler(args...);
            }
        }
        --m_Depth;
        Compact();
    }

private:
    void Compact() {
        if (m_Depth == 0 && m_Dirty) {
            std::erase_if(m_Handlers, [](const auto& entry) { return !entry.Callback; });
            m_Dirty = false;
        }
    }

    struct Entry {
        HandlerId Id;
        Handler Callback;
    };
    std::vector<Entry> m_Handlers;
    HandlerId m_NextId = 1;
    int m_Depth = 0;
    bool m_Dirty = false;
};

}  // namespace platform
