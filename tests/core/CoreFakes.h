#pragma once

#include <set>
#include <vector>

#include "core/IAbSettings.h"
#include "core/IAdPacing.h"
#include "core/IDebugKeys.h"
#include "entity/SingletonRegistry.h"
#include "entry/GameEntry.h"
#include "entry/IGameFlow.h"

namespace arena::testing {

// Behaves like the game controller where the timer can see it: a finish leaves Start.
class FakeGameFlow : public IGameFlow {
public:
    GameState State = GameState::Start;
    std::vector<GameFinish> Finishes;
    // Second of match time at each finish, filled by the tests that need it.
    std::vector<int> FinishTimes;

    GameState GetState() const override { return State; }
    void FinishGame(GameFinish finish) override {
        Finishes.push_back(finish);
        State = GameState::Finish;
    }
};

class FakeAdPacing : public IAdPacing {
public:
    bool IsTime35 = false;
    int SetCalls = 0;
    std::vector<int> Reductions;

    void SetIsTime35(bool value) override {
        IsTime35 = value;
        ++SetCalls;
    }
    void ReduceShowInterCount(int count) override { Reductions.push_back(count); }
};

class FakeAbSettings : public IAbSettings {
public:
    bool ChampLevel = true;
    bool Collection = true;
    bool ABTest_ChampLevel() const override { return ChampLevel; }
    bool ABTest_Collection() const override { return Collection; }
};

class FakeDebugKeys : public IDebugKeys {
public:
    std::set<char> Down;
    bool GetKeyDown(char key) const override { return Down.count(key) != 0; }
};

// Every test starts and ends with no singletons and an empty registry.
class CleanWorld {
public:
    CleanWorld() { Reset(); }
    ~CleanWorld() { Reset(); }
    CleanWorld(const CleanWorld&) = delete;
    CleanWorld& operator=(const CleanWorld&) = delete;

private:
    static void Reset() {
        SingletonRegistry::ResetAll();
        GameEntry::Reset();
    }
};

}  // namespace arena::testing
