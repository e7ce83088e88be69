#pragma once

#include <string>

#include "entity/SingletonMono.h"
#include "types/GameTypes.h"

namespace arena {

// Design events of the analytics service about interstitials and level play time.
class GANewDesignEvent : public SingletonMono<GANewDesignEvent> {
public:
    // The user's UI level id when the current match loaded.
    int CachedLevel = 0;

    void Awake() override;
    // Refreshes CachedLevel from the user record; called when a match loads.
    void ClearAllCached() override;

    void GameInsertShow(ABTestEnum group, int level);
    void GameInsertShowComplet(ABTestEnum group, int level);
    void GameFinshInsertShow(GameFinish finish);
    void GameFinshInsertShowComplete(GameFinish finish);
    void BackHomeInsertComplete(int level);
    void LevelPlayTime(float time);

    // "C" for C, "B" for B, "A" for anything else.
    static std::string GetKeyValue(ABTestEnum group);

private:
    static void Send(const std::string& eventId);
    static void Send(const std::string& eventId, float value);
};

}  // namespace arena
