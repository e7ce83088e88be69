/*
 * Keeps one clear call per slot and runs them in enum order. Every slot needs a call before
 * ClearAll, because invoking an empty std::function throws std::bad_function_call.
 */
#include "core/game/MatchManagers.h"

namespace arena {

void MatchManagers::RegisterClear(ClearSlot slot, std::function<void()> clear) {
    if (slot < ClearSlot::Count) {
        m_Clear[static_cast<std::size_t>(slot)] = std::move(clear);
    }
}

bool MatchManagers::HasClear(ClearSlot slot) const {
    return slot < ClearSlot::Count && static_cast<bool>(m_Clear[static_cast<std::size_t>(slot)]);
}

void MatchManagers::ClearAll() const {
    // A copy: a clear may register or replace calls.
    const auto clears = m_Clear;
    for (const std::function<void()>& clear : clears) {
        clear();
    }
}

}  // namespace arena
