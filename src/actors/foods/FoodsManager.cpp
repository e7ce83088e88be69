/*
 * Feeds the arena with food and owns the records behind it. Update counts whole-second ticks down
 * to the next wave; a due wave only queues its ground points, and the queue is then drained in
 * small batches through ProduceOne, which creates, shows and lists each food. Two lists of raw
 * pointers, the free foods and the released records, refer to records held in _owned, so a pointer
 * has to leave the free list before its record is destroyed. Init must run before the first Update
 * of a match, since it rewinds the plan and loads the first wave.
 */
#include "actors/foods/FoodsManager.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "actors/builds/DinoBuildManager.h"
#include "actors/foods/FoodsLogic.h"
#include "actors/foods/IFoodsWaveSites.h"
#include "core/IDebugKeys.h"
#include "core/game/Game.h"
#include "data/DRFoodsRefreshId.h"
#include "data/DRFoodsRefreshType.h"
#include "entity/MathUtility.h"
#include "entity/RandomPosTools.h"
#include "entry/GameEntry.h"
#include "entry/IGameFlow.h"
#include "platform/data/DataTableManager.h"
#include "platform/entity/EntityManager.h"
#include "types/GameTypes.h"

namespace arena {

namespace {

// Stateless forwarder to the dinosaur build manager; ProduceWaveFoods uses it while no other
// source of sites has been set.
class DinoWaveSites final : public IFoodsWaveSites {
public:
    bool HasUpGradeBuild(CampType camp) const override { return DinoBuildManager::Instance().HasUpGradeBuild(camp); }
    glm::vec3 GetSameCampPos(CampType camp) const override { return DinoBuildManager::Instance().GetSameCampPos(camp); }
    float GetDinoRadius(CampType camp) const override { return DinoBuildManager::Instance().GetDinoRadius(camp); }
};

// Gives nullptr both when no Game instance exists and when the game has no current mode, so
// callers test one pointer.
const GameBase* CurrentGameMode() {
    return Game::HasInstance() ? Game::Instance().CurrentGame.get() : nullptr;
}

bool GameIsStarted() {
    return GameEntry::GameFlow != nullptr && GameEntry::GameFlow->GetState() == GameState::Start;
}

// A missing table component and a missing table both give nullptr, just like a failed row lookup,
// so callers need a single check.
template <typename T>
const T* FindRow(int id) {
    if (GameEntry::DataTable == nullptr) {
        return nullptr;
    }
    const auto* table = GameEntry::DataTable->GetDataTable<T>();
    return table != nullptr ? table->GetDataRow(id) : nullptr;
}

// An offset in the square [-1, 1) x [-1, 1) on the ground plane.
glm::vec3 RandomFlatOffset() {
    const float x = MathUtility::Random(-1.0f, 1.0f);
    const float z = MathUtility::Random(-1.0f, 1.0f);
    return glm::vec3(x, 0.0f, z);
}

}  // namespace

FoodsManager::~FoodsManager() = default;

void FoodsManager::Init() {
    _refreshWave = 0;
    _waveTime = 0;
    _timeOneAdd = 0.0f;
    _needLoadFoods.clear();
    const GameBase* mode = CurrentGameMode();
    _refreshCountStart = mode != nullptr ? mode->GetCurGameStartRefreshFoodsCount() : 0;
    RefreshNextRefreshData();
}

// Loads the row for _refreshWave and its countdown. The row pointer is cleared first, so every
// early return leaves no wave loaded and _waveTime untouched. A slot whose type id has no row is
// skipped by the same means: the countdown keeps its present value and the following slot is tried
// at the next wave.
void FoodsManager::RefreshNextRefreshData() {
    DRFoodsRefreshType = nullptr;
    const GameBase* mode = CurrentGameMode();
    const auto* plan = FindRow<DRFoodsRefreshId>(mode != nullptr ? mode->GetCurGameRefreshFoodsId() : 0);
    if (plan == nullptr || _refreshWave < 0 || _refreshWave >= plan->TypeCount()) {
        return;
    }
    const int typeId = plan->GetTypeAt(_refreshWave);
    if (typeId == 0) {
        // An empty slot ends the plan: the slots after it are never read, even when they hold waves.
        _refreshWave = plan->TypeCount();
        return;
    }
    DRFoodsRefreshType = FindRow<arena::DRFoodsRefreshType>(typeId);
    if (DRFoodsRefreshType != nullptr) {
        _waveTime = DRFoodsRefreshType->Time();
    }
}

void FoodsManager::ProduceFoodsStart(int count) {
    for (int i = 0; i < count; ++i) {
        ProduceOne(RandomPosTools::Instance().GetPos());
    }
}

// The running total counts every food made here and does not fall when one is collected; only
// ClearAllCached resets it.
FoodsLogic* FoodsManager::ProduceOne(const glm::vec3& position) {
    ++_curGameTotalCount;
    FoodsLogic* logic = FoodsLogic::Create(position);
    AddFoodLogic(logic);
    return logic;
}

// Null and already listed records are ignored, so a food appears at most once and one erase in
// RemoveFoodLogic is enough.
void FoodsManager::AddFoodLogic(FoodsLogic* logic) {
    if (logic == nullptr || std::find(FoodsLogics.begin(), FoodsLogics.end(), logic) != FoodsLogics.end()) {
        return;
    }
    FoodsLogics.push_back(logic);
}

void FoodsManager::RemoveFoodLogic(FoodsLogic* logic) {
    const auto it = std::find(FoodsLogics.begin(), FoodsLogics.end(), logic);
    if (it != FoodsLogics.end()) {
        FoodsLogics.erase(it);
    }
}

void FoodsManager::ProduceFoods(const glm::vec3& position) {
    _needLoadFoods.push_back(position);
}

// The limit is tested once, before the batch, so it can be overshot: with 99 free foods and 5
// points queued, all 5 are released and 104 lie free. At 100 nothing is released and the queue
// simply waits.
void FoodsManager::ProduceFoods() {
    if (static_cast<int>(FoodsLogics.size()) >= MaxFreeFoods) {
        return;
    }
    const int count = std::min(ReleasePerFrame, static_cast<int>(_needLoadFoods.size()));
    for (int i = 0; i < count; ++i) {
        const glm::vec3 point = _needLoadFoods.front();
        _needLoadFoods.pop_front();
        ProduceOne(point);
    }
}

void FoodsManager::ProduceFoodsAtPosition(const glm::vec3& center, int count, float range) {
    for (int i = 0; i < count; ++i) {
        const glm::vec3 offset = RandomFlatOffset();
        // The offset is not normalised, so range bounds each axis and not the distance: with range
        // 10 a point near a corner of the square can lie about 14 away.
        const glm::vec3 point = center + offset * MathUtility::Random(0.0f, range);
        if (RandomPosTools::Instance().IsGround(point)) {
            ProduceFoods(point);
        }
    }
}

void FoodsManager::Plug_ProduceFoods(const glm::vec3& position, int count) {
    for (int i = 0; i < count; ++i) {
        ProduceOne(position);
    }
}

// Queues the points of the loaded wave: first a ring around each flagged camp that has an upgrade
// site, then a patch at the public position. Counts are attempts, because a point that is not on
// the ground is dropped without a retry.
void FoodsManager::ProduceWaveFoods() {
    const arena::DRFoodsRefreshType* wave = DRFoodsRefreshType;
    if (wave == nullptr) {
        return;
    }
    static const DinoWaveSites dinoSites;
    const IFoodsWaveSites& sites = _waveSites != nullptr ? *_waveSites : dinoSites;
    const RandomPosTools& ground = RandomPosTools::Instance();
    const bool campFlags[] = {wave->Camp1(), wave->Camp2(), wave->Camp3(), wave->Camp4(), wave->Camp5(), wave->Camp6()};
    for (int i = 0; i < 6; ++i) {
        if (!campFlags[i]) {
            continue;
        }
        // Camp values are single bits starting at 2: index 0 gives 1 << 1 = 2 and index 5 gives 1
        // << 6 = 64. The order of campFlags must match this.
        const auto camp = static_cast<CampType>(1 << (i + 1));
        if (!sites.HasUpGradeBuild(camp)) {
            continue;
        }
        const glm::vec3 centre = sites.GetSameCampPos(camp);
        const float radius = sites.GetDinoRadius(camp);
        for (int k = 0; k < wave->RefreshCount(); ++k) {
            const glm::vec3 offset = RandomFlatOffset();
            const float length = glm::length(offset);
            // A zero offset has no direction and would divide by zero, so it falls back to the
            // centre itself.
            const glm::vec3 direction = length > 0.0f ? offset / length : glm::vec3(0.0f);
            // The direction has unit length, so the distance starts at the radius and food stays
            // out of the inner circle: radius 5 with a refresh range of 3 places it 5 to 8 from
            // the centre.
            const glm::vec3 point = centre + direction * MathUtility::Random(radius, radius + wave->RefreshRange());
            if (ground.IsGround(point)) {
                ProduceFoods(point);
            }
        }
    }
    if (wave->PublicCamp()) {
        for (int k = 0; k < wave->PubCount(); ++k) {
            const glm::vec3 offset = RandomFlatOffset();
            const glm::vec3 point = wave->PubPos() + offset * MathUtility::Random(0.0f, wave->PubRange());
            if (ground.IsGround(point)) {
                ProduceFoods(point);
            }
        }
    }
}

glm::vec3 FoodsManager::GetRandomFoods(bool& found, const glm::vec3&) const {
    if (FoodsLogics.empty()) {
        found = false;
        return glm::vec3(0.0f);
    }
    found = true;
    // The upper bound is exclusive, so the size can be passed as it is and the index stays valid.
    const int index = MathUtility::Random(0, static_cast<int>(FoodsLogics.size()));
    return FoodsLogics[static_cast<std::size_t>(index)]->CachedPos;
}

glm::vec3 FoodsManager::GetNearFoods(bool& found, const glm::vec3& position) const {
    if (FoodsLogics.empty()) {
        found = false;
        return glm::vec3(0.0f);
    }
    found = true;
    // The first food is the fallback when none beats the bound: with foods at 150 and 120, neither
    // is under 100, so the one at 150 is returned if it is listed first. On equal distances the
    // earlier entry wins.
    const FoodsLogic* nearest = FoodsLogics.front();
    float bound = NearFoodsBound;
    for (const FoodsLogic* logic : FoodsLogics) {
        const float distance = glm::distance(logic->CachedPos, position);
        if (distance < bound) {
            bound = distance;
            nearest = logic;
        }
    }
    return nearest->CachedPos;
}

glm::vec3 FoodsManager::GetNearFoods(bool& found, const glm::vec3& position, float range) const {
    // Callers must check found before using the position, because the first food's position is
    // returned even when it lies out of range. With range 10 and foods at 12 and 7, the one at 7
    // is chosen and found becomes true.
    found = false;
    if (FoodsLogics.empty()) {
        return glm::vec3(0.0f);
    }
    const FoodsLogic* nearest = FoodsLogics.front();
    float bound = range;
    for (const FoodsLogic* logic : FoodsLogics) {
        const float distance = glm::distance(logic->CachedPos, position);
        if (distance < bound) {
            bound = distance;
            nearest = logic;
            found = true;
        }
    }
    return nearest->CachedPos;
}

void FoodsManager::Update(float elapseSeconds) {
    // Runs before the state check so that released records are freed outside a running game too.
    FreeReleased();
    if (!GameIsStarted()) {
        return;
    }
    _timeOneAdd += elapseSeconds;
    if (_timeOneAdd >= 1.0f) {
        _timeOneAdd = 0.0f;
        --_waveTime;
        if (_waveTime <= 0) {
            // The fallback is set first so that it stands only if RefreshNextRefreshData loads no
            // row. With Time 20 for wave 0 and 30 for wave 1, wave 0 is queued on the 20th tick
            // and the countdown restarts at 30.
            _waveTime = FallbackWaveTime;
            ProduceWaveFoods();
            ++_refreshWave;
            RefreshNextRefreshData();
        }
    }
    // While debug keys are available, Z drops another start batch straight into the arena, past
    // the queue.
    if (GameEntry::DebugKeys != nullptr && GameEntry::DebugKeys->GetKeyDown('Z')) {
        ProduceFoodsStart(_refreshCountStart);
    }
    if (!_needLoadFoods.empty()) {
        ProduceFoods();
    }
}

void FoodsManager::ClearAllCached() {
    _curGameTotalCount = 0;
    FoodsLogics.clear();
    _needLoadFoods.clear();
    // Pending releases are flushed before the sweep below. Otherwise _released could keep the
    // address of a destroyed record, and a new record given the same address would be freed by
    // mistake.
    FreeReleased();
    // Records whose food is still shown stay until it hides; the rest of the match's records go.
    const platform::EntityManager* entities = GameEntry::Entity;
    std::erase_if(_owned, [entities](const std::unique_ptr<FoodsLogic>& logic) {
        return entities == nullptr ||
               (!entities->HasEntity(logic->GetRenderId()) && !entities->IsLoadingEntity(logic->GetRenderId()));
    });
}

// The returned pointer stays valid while _owned grows, because the vector moves only the
// unique_ptrs and not the records.
FoodsLogic* FoodsManager::Adopt(std::unique_ptr<FoodsLogic> logic) {
    _owned.push_back(std::move(logic));
    return _owned.back().get();
}

void FoodsManager::Release(FoodsLogic* logic) {
    if (logic != nullptr && std::find(_released.begin(), _released.end(), logic) == _released.end()) {
        _released.push_back(logic);
    }
}

void FoodsManager::FreeReleased() {
    if (_released.empty()) {
        return;
    }
    // Works on a swapped-out copy, which leaves _released empty for new entries. The records leave
    // the free list first, so the nearest and random searches never meet a destroyed one.
    std::vector<FoodsLogic*> released;
    released.swap(_released);
    for (FoodsLogic* logic : released) {
        RemoveFoodLogic(logic);
    }
    std::erase_if(_owned, [&released](const std::unique_ptr<FoodsLogic>& logic) {
        return std::find(released.begin(), released.end(), logic.get()) != released.end();
    });
}

}  // namespace arena
