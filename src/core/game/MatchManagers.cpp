/*
 * Fills the clear table with the managers this module can reach and runs it when a match is torn
 * down. The slot's enum value is its array index, so the clears follow the enum whatever order the
 * registrations came in.
 */
#include "core/game/MatchManagers.h"

#include "ads/ADManager.h"
#include "core/DataManager.h"
#include "core/ReviveManager.h"
#include "entity/RandomPosTools.h"

namespace arena {

MatchManagers::MatchManagers() {
    RegisterClear(ClearSlot::RandomPosTools, [] { RandomPosTools::Instance().ClearAllCached(); });
    RegisterClear(ClearSlot::ReviveManager, [] { ReviveManager::Instance().ClearAllCached(); });
    RegisterClear(ClearSlot::ADManager, [] { ADManager::Instance().ClearAllCached(); });
    RegisterClear(ClearSlot::DataManager, [] { DataManager::Instance().ClearAllCached(); });
}

void MatchManagers::RegisterClear(ClearSlot slot, std::function<void()> clear) {
    // Count doubles as the array size, so Count itself or a larger cast value is ignored instead
    // of indexing past the end.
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
        // Calling an empty std::function throws, so unfilled slots are passed over.
        if (clear) {
            clear();
        }
    }
}

}  // namespace arena
