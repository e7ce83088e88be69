/*
 * Queues the soldiers of one spawn point and lets them out one at a time. The schedules built from
 * the point's table row call back into ProduceEnemy(enemyId, count), which only fills the queue;
 * OnUpdata empties it from the front at a fixed interval. A soldier whose show was accepted is
 * reported to EnemyProduceManager as pending until it registers itself.
 */
#include "actors/enemies/EnemyProduceComppnent.h"

#include <algorithm>
#include <memory>

#include "actors/enemies/EnemyProduceManager.h"
#include "data/DREnemyProduceId.h"
#include "entity/EnemyEntityData.h"
#include "entity/EntityDataFactory.h"
#include "entity/EntityExtension.h"
#include "entry/GameEntry.h"
#include "platform/base/Log.h"
#include "platform/data/DataTableManager.h"
#include "platform/scene/Transform.h"

namespace arena {

void EnemyProduceComppnent::InitProduceId(int id) {
    // Cleared first, so a second call replaces the schedules. An id of 0 or a missing row leaves
    // none, and such a point counts as over once its queue is empty.
    ProduceHelper.clear();
    if (id == 0) {
        return;
    }
    const DREnemyProduceId* row = nullptr;
    if (const auto* table = GameEntry::DataTable->GetDataTable<DREnemyProduceId>()) {
        row = table->GetDataRow(id);
    }
    if (row == nullptr) {
        platform::Log::Error("Can not find enemy produce id '{0}' in data table 'EnemyProduceId'.", id);
        return;
    }
    const int columns[] = {row->EnemyType1(), row->EnemyType2(), row->EnemyType3(),
                           row->EnemyType4(), row->EnemyType5(), row->EnemyType6()};
    for (int helperId : columns) {
        if (helperId != 0) {
            ProduceHelper.emplace_back(helperId, this);
        }
    }
}

void EnemyProduceComppnent::OnUpdata(float dt) {
    // Schedules run before the interval check, so a wave queued in this frame can send out its
    // first soldier in the same frame.
    for (EnemyProduceHelper& helper : ProduceHelper) {
        helper.OnUpdata(dt);
    }
    _produceIntervalAdd += dt;
    if (_produceIntervalAdd >= _produceInterval) {
        // The surplus is dropped, not carried over: with frames of 0.2 s a soldier leaves every
        // 0.6 s. The timer also runs while the queue is empty.
        _produceIntervalAdd = 0.0f;
        ProduceEnemy();
    }
}

void EnemyProduceComppnent::ProduceEnemy(int enemyId, int count) {
    for (int i = 0; i < count; ++i) {
        _needLoadedId.push_back(enemyId);
    }
}

void EnemyProduceComppnent::ProduceEnemy() {
    if (_needLoadedId.empty()) {
        return;
    }
    const int enemyId = _needLoadedId.front();
    // Taken off before the row is looked up, so a bad id is dropped instead of blocking the queue
    // and keeping ProduceOver false.
    _needLoadedId.pop_front();
    const platform::Transform& transform = GetTransform();
    std::shared_ptr<EnemyEntityData> data =
        EntityDataFactory::EnemyEntityData(enemyId, transform.Position(), transform.EulerAngles());
    if (data == nullptr) {
        return;
    }
    if (data->EnemyType != EnemyType::Arch && data->EnemyType != EnemyType::Melee) {
        return;
    }
    // Read now, because the data is moved away in the next call.
    const int serialId = data->Id();
    if (EntityExtension::ShowEnemy(*GameEntry::Entity, std::move(data))) {
        EnemyProduceManager::Instance().CachedPendingEnemy(serialId);
    }
}

float EnemyProduceComppnent::GetProduceEnemy() const {
    float progress = 1.0f;
    for (const EnemyProduceHelper& helper : ProduceHelper) {
        progress = std::min(progress, helper.GetProduceProgress());
    }
    return progress;
}

bool EnemyProduceComppnent::ProduceOver() const {
    // A schedule is over as soon as its last wave is queued, while those soldiers may still be
    // waiting here.
    if (!_needLoadedId.empty()) {
        return false;
    }
    return std::all_of(ProduceHelper.begin(), ProduceHelper.end(),
                       [](const EnemyProduceHelper& helper) { return helper.ProduceOver(); });
}

void EnemyProduceComppnent::OnDisable() {
    ProduceHelper.clear();
}

void EnemyProduceComppnent::OnDestroy() {
    // The scene goes before the match's managers are cleared; the manager must not keep the dead point.
    if (EnemyProduceManager::HasInstance()) {
        EnemyProduceManager::Instance().ForgetProduceComponent(this);
    }
}

}  // namespace arena
