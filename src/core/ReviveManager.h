#pragma once

#include "entity/SingletonMono.h"

namespace arena {

// How many revives by video the local player has left in this match.
class ReviveManager : public SingletonMono<ReviveManager> {
public:
    // Revives allowed per match. [Limit: >= 0]
    int ReviveCount = 1;

    bool CanRevive() const { return _reviveCount > 0; }
    void ReduceReviveCount() { --_reviveCount; }
    int GetReviveCount() const { return _reviveCount; }
    void ClearAllCached() override { _reviveCount = ReviveCount; }

private:
    int _reviveCount = 1;
};

}  // namespace arena
