#pragma once

#include <deque>
#include <vector>

#include "actors/enemies/EnemyProduceHelper.h"
#include "core/level/ILevelSites.h"
#include "platform/scene/Component.h"

namespace arena {

// A spawn point of a championship level: runs its wave schedules and lets one queued soldier out every half
// second at its own position and facing.
class EnemyProduceComppnent : public platform::Component, public IEnemyProduceSite {
public:
    static constexpr const char* TypeName = "EnemyProduceComppnent";

    std::vector<EnemyProduceHelper> ProduceHelper;

    // 0 sets up nothing; else one schedule per non-zero EnemyType column of the DREnemyProduceId row.
    void InitProduceId(int id);
    void OnUpdata(float dt);
    // Appends count copies of a DREnemy id to the queue.
    void ProduceEnemy(int enemyId, int count);
    // Lets the oldest queued soldier out; a row of an unknown kind is dropped.
    void ProduceEnemy();
    // The least progress of the schedules, 1 without any.
    float GetProduceEnemy() const;
    bool ProduceOver() const;

    const std::deque<int>& NeedLoadedId() const { return _needLoadedId; }
    float ProduceInterval() const { return _produceInterval; }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::deque<int> _needLoadedId;
    float _produceInterval = 0.5f;     // [Units: s]
    float _produceIntervalAdd = 0.0f;  // [Units: s]
};

}  // namespace arena
