#pragma once

#include <deque>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "actors/foods/FoodsLogic.h"
#include "entity/SingletonMono.h"

namespace arena {

class DRFoodsRefreshType;
class IFoodsWaveSites;

// Puts food into the arena (the start batch, the timed waves, top-ups and landed foods) and keeps the list of
// food lying free on the ground. Wave points are queued and released a few per frame, and the release waits while
// MaxFreeFoods foods lie free.
class FoodsManager : public SingletonMono<FoodsManager> {
public:
    static constexpr int MaxFreeFoods = 100;
    static constexpr int ReleasePerFrame = 5;
    // Seconds to the next tick when the plan defines no further wave. [Units: s]
    static constexpr int FallbackWaveTime = 180;
    // Bound of the nearest-food search without a range. [Units: m]
    static constexpr float NearFoodsBound = 100.0f;

    // Every food that lies free and can be collected, in insertion order.
    std::vector<FoodsLogic*> FoodsLogics;
    // The row of the next wave, nullptr when none is loaded.
    const arena::DRFoodsRefreshType* DRFoodsRefreshType = nullptr;

    ~FoodsManager() override;

    // On level scene load: resets the wave plan and reads the start batch size from the game mode.
    void Init();
    // The start batch at random arena points; bypasses the queue and the free limit.
    void ProduceFoodsStart(int count);
    void AddFoodLogic(FoodsLogic* logic);
    void RemoveFoodLogic(FoodsLogic* logic);
    // Queue one point.
    void ProduceFoods(const glm::vec3& position);
    // Release up to ReleasePerFrame queued points, unless MaxFreeFoods or more foods lie free.
    void ProduceFoods();
    // Queue up to count points around center; points off the walkable area are dropped.
    void ProduceFoodsAtPosition(const glm::vec3& center, int count, float range);
    // count foods at exactly one point, at once.
    void Plug_ProduceFoods(const glm::vec3& position, int count);
    void ProduceWaveFoods();
    void RefreshNextRefreshData();

    // A uniformly chosen free food's position; found false (and the origin) when there is none.
    glm::vec3 GetRandomFoods(bool& found, const glm::vec3& position) const;
    // The nearest free food closer than NearFoodsBound, else the first listed one; found whenever any lies free.
    glm::vec3 GetNearFoods(bool& found, const glm::vec3& position) const;
    // The nearest free food closer than range; found false (and the first listed food) when none is.
    glm::vec3 GetNearFoods(bool& found, const glm::vec3& position, float range) const;

    // Per frame with the scaled frame time; produces only while the game is in Start.
    void Update(float elapseSeconds);
    void ClearAllCached() override;

    int GetRefreshCountStart() const { return _refreshCountStart; }
    int GetCurGameTotalCount() const { return _curGameTotalCount; }
    int GetRefreshWave() const { return _refreshWave; }
    int GetWaveTime() const { return _waveTime; }
    const std::deque<glm::vec3>& NeedLoadFoods() const { return _needLoadFoods; }

    // Records are owned here. Adopt takes a new one; Release frees it once its food has hidden (at the start of
    // the next Update, so a caller still unwinding from the hide never sees it vanish).
    FoodsLogic* Adopt(std::unique_ptr<FoodsLogic> logic);
    void Release(FoodsLogic* logic);
    int OwnedLogicCount() const { return static_cast<int>(_owned.size()); }

    // Replaces the dinosaur build manager as the source of wave centres (nullptr restores it).
    void SetWaveSites(const IFoodsWaveSites* sites) { _waveSites = sites; }

private:
    void FreeReleased();
    FoodsLogic* ProduceOne(const glm::vec3& position);

    int _curGameTotalCount = 0;
    int _refreshCountStart = 0;
    std::deque<glm::vec3> _needLoadFoods;
    float _timeOneAdd = 0.0f;
    int _refreshWave = 0;
    int _waveTime = 0;

    std::vector<std::unique_ptr<FoodsLogic>> _owned;
    std::vector<FoodsLogic*> _released;
    const IFoodsWaveSites* _waveSites = nullptr;
};

}  // namespace arena
