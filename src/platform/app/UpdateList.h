#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Callbacks run in registration order. An entry added while the list runs waits for the next run; an entry
// removed while the list runs is skipped from that moment on.
template <typename... Args>
class UpdateList {
public:
    using Id = std::uint64_t;  // 0 is never a valid id
    using Callback = std::function<void(Args...)>;

    Id Add(std::string name, Callback callback) {
        const Id id = m_NextId++;
        m_Entries.push_back(Entry{id, std::move(name), std::move(callback), true});
        return id;
    }

    bool Remove(Id id) {
        for (Entry& e : m_Entries) {
            if (e.Key == id && e.Alive) {
                // The callback itself is kept until the purge: it may be the one running right now.
                e.Alive = false;
                m_HasDead = true;
                return true;
            }
        }
        return false;
    }

    void Run(Args... args) {
        ++m_Depth;
        const std::size_t count = m_Entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            // A deque keeps entries in place while callbacks append to it.
            if (m_Entries[i].Alive) {
                m_Entries[i].Run(args...);
            }
        }
        --m_Depth;
        Purge();
    }

    std::size_t Count() const {
        return static_cast<std::size_t>(
            std::count_if(m_Entries.begin(), m_Entries.end(), [](const Entry& e) { return e.Alive; }));
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Entry& e : m_Entries) {
            if (e.Alive) {
                names.push_back(e.Name);
            }
        }
        return names;
    }

    void Clear() {
        for (Entry& e : m_Entries) {
            e.Alive = false;
        }
        m_HasDead = true;
        Purge();
    }

private:
    struct Entry {
        Id Key;
        std::string Name;
        Callback Run;
        bool Alive;
    };

    void Purge() {
        if (m_Depth > 0 || !m_HasDead) {
            return;
        }
        m_Entries.erase(std::remove_if(m_Entries.begin(), m_Entries.end(), [](const Entry& e) { return !e.Alive; }),
                        m_Entries.end());
        m_HasDead = false;
    }

    std::deque<Entry> m_Entries;
    Id m_NextId = 1;
    int m_Depth = 0;
    bool m_HasDead = false;
};

}  // namespace platform
