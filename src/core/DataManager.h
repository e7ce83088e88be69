#pragma once

#include "entity/SingletonMono.h"

namespace arena {

// Per-match values taken from the A/B switches.
class DataManager : public SingletonMono<DataManager> {
public:
    // Championship games a player may join for free.
    int FreeJoinChampGameCount = 1;
    // The food look computer players carry (a brick item id).
    int FoodsDefaultID = 20001;

    // Called by every game mode when it loads. Without registered A/B switches the values stay as they are.
    void Init();
    void ClearAllCached() override;

private:
    void ApplyAbSettings();
};

}  // namespace arena
