#pragma once

#include <vector>

#include "types/GameTypes.h"

namespace arena {

class BuffEntity;
class IFoodsCarrier;

// The timed buffs of one player. Taking a buff it already holds restarts that buff's time with the new strength
// instead of stacking a second one.
class BuffManager {
public:
    explicit BuffManager(IFoodsCarrier* owner = nullptr) : Owner(owner) {}

    IFoodsCarrier* Owner = nullptr;

    // A buff of the same type already held takes the new buff's strength and time, and the new one hides.
    void AddBuff(BuffEntity* buff);
    // Forgets the buff and undoes its effect on the owner; nothing when it is not held.
    void RemoveBuff(BuffEntity* buff);
    bool HasBufffByType(BuffType type) const;
    bool HasBufffByType(BuffType type, BuffEntity*& buff) const;
    // Forgets every buff without undoing effects (the player is going away).
    void ClearAllCached() { _buffs.clear(); }

    const std::vector<BuffEntity*>& Buffs() const { return _buffs; }

private:
    std::vector<BuffEntity*> _buffs;
};

}  // namespace arena
