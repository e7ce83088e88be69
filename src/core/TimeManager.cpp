#include "core/TimeManager.h"

#include <limits>

#include "core/GameSetting.h"
#include "core/IAdPacing.h"
#include "core/IDebugKeys.h"
#include "entry/GameEntry.h"
#include "entry/IGameFlow.h"

namespace arena {

namespace {

bool IsRunning() {
    return GameEntry::GameFlow != nullptr && GameEntry::GameFlow->GetState() == GameState::Start;
}

}  // namespace

void TimeManager::InitGameTotalTime(int time) {
    _curGameTotalTime = time;
    _curGameTime = 0;
    // A fraction left from the last match would shorten the first second of this one.
    _timeAdd = 0.0f;
    _adInsertTimeAdd1 = 0;
    _adInsertTimeAdd2 = 0;
}

void TimeManager::ClearAllCached() {
    _curGameTime = 0;
}

void TimeManager::Update(float elapseSeconds) {
    if (!IsRunning()) {
        return;
    }
    _timeAdd += elapseSeconds;
    if (_timeAdd >= _timeOnce) {
        _timeAdd = 0.0f;
        _curGameTime += static_cast<int>(_timeOnce);
        Tick();
    }
    // The tick may have ended the match already; a second finish would open a second result flow.
    if (GameEntry::DebugKeys != nullptr && GameEntry::DebugKeys->GetKeyDown('T') && IsRunning() &&
        GameSetting::Instance().IsDebug()) {
        GameEntry::GameFlow->FinishGame(GameFinish::Tied);
    }
}

void TimeManager::Tick() {
    IAdPacing* ads = GameEntry::AdPacing;
    if (_curGameTime >= 30 && ads != nullptr) {
        ads->SetIsTime35(true);
    }
    if (_curGameTime >= _curGameTotalTime && GameEntry::GameFlow != nullptr) {
        GameEntry::GameFlow->FinishGame(GameFinish::Tied);
    }
    // Each counter fires once per match: parking it at the lowest value keeps it from reaching its mark again.
    _adInsertTimeAdd1 += 1;
    if (_adInsertTimeAdd1 >= _adInsertTime1) {
        _adInsertTimeAdd1 = std::numeric_limits<int>::min();
        if (ads != nullptr) {
            ads->ReduceShowInterCount(1);
        }
    }
    _adInsertTimeAdd2 += 1;
    if (_adInsertTimeAdd2 >= _adInsertTime2) {
        _adInsertTimeAdd2 = std::numeric_limits<int>::min();
        if (ads != nullptr) {
            ads->ReduceShowInterCount(1);
        }
    }
}

}  // namespace arena
