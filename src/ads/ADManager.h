#pragma once

#include "core/IAdPacing.h"
#include "entity/SingletonMono.h"
#include "types/GameTypes.h"

namespace arena {

// Decides when interstitials are shown during and after a match, by the A/B group of InterAdTime. The match
// timer drives it as GameEntry::AdPacing.
class ADManager : public SingletonMono<ADManager>, public IAdPacing {
public:
    // In-match interstitials currently allowed (group A).
    int GameShowInterCount = 0;
    // The local player's camp has a dinosaur site above level 1 this match.
    bool IsLevelUp2 = false;
    // The match has run 30 s.
    bool IsTime35 = false;
    // Seconds between timed interstitials (groups B and C). [Units: s]
    int AdInterval = 20;
    // Seconds counted towards AdInterval. [Units: s]
    int AdIntervalAdd = 0;
    // Frame time towards the next one-second tick. [Units: s]
    float adAddOnceTime = 0.0f;

    ~ADManager() override;
    void Awake() override;
    void ClearAllCached() override;

    // Per frame with the scaled frame time; counts only while the game is in Start.
    void Update(float elapseSeconds);

    // A camp's dinosaur levelled up or a crossbow finished producing.
    void ShowGameInter();
    // The match screen's home button.
    void ShowGameHomeBtnClickInter();
    // A finished match is left. Once per match end: the mode's finish and the result form's button may both ask.
    void BackHomeAdInter(GameFinish gameFinish);
    bool BackHomeInterAsked() const { return m_BackHomeInterAsked; }
    void ReduceShowInterCount(int count) override;
    void SetIsTime35(bool value) override { IsTime35 = value; }

private:
    static ABTestEnum Group();
    static int LevelId();
    void ReadInterval();
    void Tick();
    void ShowInterAd();
    void BackHomeBtnInsert();

    bool m_BackHomeInterAsked = false;
};

}  // namespace arena
