#pragma once

#include <cstdint>

namespace arena {

class EnemyProduceComppnent;

// One wave schedule of a spawn point: an opening wave after a delay, then a fixed number of periodic waves, all
// of one soldier kind. Queued soldiers go to the owning point, which lets them out one by one.
class EnemyProduceHelper {
public:
    // helperId is a DREnemyType row; a missing row gives a schedule that is over at once (logged).
    EnemyProduceHelper(int helperId, EnemyProduceComppnent* owner);

    void OnUpdata(float dt);
    // Time waited over the period being waited for; 0 once over.
    float GetProduceProgress() const;
    bool ProduceOver() const { return _produceOver; }

    int HelperId() const { return _helperID; }
    int EnemyId() const { return _enemyId; }
    int Wave() const { return _wave; }
    bool StartLoaded() const { return _startLoaded; }

    EnemyProduceComppnent* Owner = nullptr;

private:
    int _helperID = 0;
    float _timeAdd = 0.0f;  // [Units: s]
    bool _startLoaded = false;
    float _startRefreshTime = 0.0f;  // [Units: s]
    int _startRefreshCount = 0;
    float _refreshTime = 0.0f;  // [Units: s]
    int _refreshCount = 0;
    int _enemyId = 0;
    int _wave = 0;
    int _totalWave = 0;
    bool _produceOver = false;
};

}  // namespace arena
