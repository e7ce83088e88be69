#include "entity/SingletonRegistry.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace arena {

namespace {

struct Entry {
    SingletonBase* Instance;
    SingletonRegistry::Forget ForgetFn;
    bool Owned;
};

// Function-local so singletons created during static initialisation still find it.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

void SingletonRegistry::Track(SingletonBase* instance, Forget forget, bool owned) {
    if (instance == nullptr) {
        return;
    }
    auto& entries = Entries();
    auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.Instance == instance; });
    if (it != entries.end()) {
        it->Owned = it->Owned || owned;
        return;
    }
    entries.push_back({instance, forget, owned});
}

void SingletonRegistry::Untrack(SingletonBase* instance) {
    auto& entries = Entries();
    entries.erase(
        std::remove_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.Instance == instance; }),
        entries.end());
}

void SingletonRegistry::ResetAll() {
    // A destructor may reach for another manager and create it again; those are reset in the next round.
    // The bound only stops two destructors that keep re-creating each other.
    for (int round = 0; round < 16 && !Entries().empty(); ++round) {
        std::vector<Entry> entries = std::exchange(Entries(), {});
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            if (it->ForgetFn != nullptr) {
                it->ForgetFn(it->Instance);
            }
        }
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            if (it->Owned) {
                delete it->Instance;
            }
        }
    }
}

std::size_t SingletonRegistry::LiveCount() {
    return Entries().size();
}

bool SingletonRegistry::IsTracked(const SingletonBase* instance) {
    const auto& entries = Entries();
    return std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.Instance == instance; });
}

}  // namespace arena
