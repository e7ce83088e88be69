#pragma once

#include "entity/SingletonMono.h"

namespace arena {

// The match timer: counts whole seconds while the match is running, ends it as a tie at the level's time and
// paces the interstitials.
class TimeManager : public SingletonMono<TimeManager> {
public:
    // Given the level's match length by the game mode when it loads. [Units: s]
    void InitGameTotalTime(int time);

    int GetCurGameTime() const { return _curGameTime; }
    int GetSurplusTime() const { return _curGameTotalTime - _curGameTime; }
    int GetCurGameTotalTime() const { return _curGameTotalTime; }

    void ClearAllCached() override;

    // Per frame with the scaled frame time. Counts only while the game is in Start; a frame longer than a tick
    // still advances one tick, the remainder is dropped.
    void Update(float elapseSeconds);

private:
    void Tick();

    int _curGameTotalTime = 0;
    int _curGameTime = 0;
    float _timeOnce = 1.0f;
    float _timeAdd = 0.0f;
    int _adInsertTime1 = 50;
    int _adInsertTimeAdd1 = 0;
    int _adInsertTime2 = 100;
    int _adInsertTimeAdd2 = 0;
};

}  // namespace arena
