/*
 * Keeps one timed buff per type by looking the type up before adding: a repeat refreshes the held
 * entry, and removing an entry has the owner undo the effect.
 */
#include "actors/foods/BuffManager.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>
#include "actors/foods/BuffEntity.h"

#include "actors/foods/IFoodsCarrier.h"
#include "entity/BuffEntityData.h"

namespace arena {

void BuffManager::AddBuff(BuffEntity* buff) {
    if (buff == nullptr || buff->Data == nullptr) {
        return;
    }
    BuffEntity* held = nullptr;
    if (HasBufffByType(buff->Data->BuffType, held) && held != buff) {
        // Time is replaced, not added: 2 s left plus a new 10 s buff gives 10 s.
        held->Data->CaculateCount = buff->Data->CaculateCount;
        held->Data->BuffTime = buff->Data->BuffTime;
        buff->HideSelf();
        return;
    }
    if (held == nullptr) {
        _buffs.push_back(buff);
    }
}

void BuffManager::RemoveBuff(BuffEntity* buff) {
    const auto it = std::find(_buffs.begin(), _buffs.end(), buff);
    // A buff merged away in AddBuff was never listed, so hiding it stops here and leaves the held
    // buff's effect in place.
    if (it == _buffs.end()) {
        return;
    }
    _buffs.erase(it);
    if (Owner != nullptr && buff->Data != nullptr) {
        Owner->RemoveBuffData(buff->Data->BuffType);
    }
}

bool BuffManager::HasBufffByType(BuffType type) const {
    BuffEntity* buff = nullptr;
    return HasBufffByType(type, buff);
}

bool BuffManager::HasBufffByType(BuffType type, BuffEntity*& buff) const {
    buff = nullptr;
    for (BuffEntity* held : _buffs) {
        if (held->Data != nullptr && held->Data->BuffType == type) {
            buff = held;
            return true;
        }
    }
    return false;
}

}  // namespace arena
