#pragma once

#include <memory>

#include "platform/event/GameEventArgs.h"

namespace arena {

// One second of the countdown to the next timed interstitial.
class AdTipsEvent : public platform::GameEvent<AdTipsEvent> {
public:
    int TotalTime = 0;  // [Units: s]
    int CurTime = 0;    // [Units: s] seconds counted so far, 1 to TotalTime

    static std::unique_ptr<AdTipsEvent> Create(int totalTime, int curTime) {
        auto e = std::make_unique<AdTipsEvent>();
        e->TotalTime = totalTime;
        e->CurTime = curTime;
        return e;
    }

    void Clear() override {
        TotalTime = 0;
        CurTime = 0;
    }
};

}  // namespace arena
