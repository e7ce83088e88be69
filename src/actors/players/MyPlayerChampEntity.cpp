/*
 * Makes the local player attack by itself when an enemy is near. Two timers run in OnUpdate: a
 * short one spaces out the range checks, a longer one spaces out the attacks. An attack starts the
 * animation at once and schedules the bullet for just before the next attack is allowed.
 */
#include "actors/players/MyPlayerChampEntity.h"

#include "actors/enemies/EnemyProduceManager.h"
#include "actors/players/PlayerServices.h"
#include "core/ConfigKeys.h"
#include "entity/BulletEntityData.h"
#include "entity/EntityDataFactory.h"
#include "entity/EntityExtension.h"
#include "entity/EntityGroups.h"
#include "entity/EntityLogicTypes.h"
#include "entity/PlayerEntityData.h"
#include "entry/GameEntry.h"
#include "platform/app/Scheduler.h"
#include "platform/scene/Transform.h"

namespace arena {

void MyPlayerChampEntity::OnShow(const std::any& userData) {
    _attrackIntervalAdd = 1.0f;
    _checkIntervalAdd = 0.0f;
    MyPlayerEntity::OnShow(userData);
    if (Data == nullptr) {
        return;
    }
    const ConfigValues& tuning = *GameEntry::Tuning;
    _attrackInterval = tuning.ChampAttrackInterval;
    _attrackCheckRange = tuning.ChampAttrackRange;
    _champMoveSpeed = tuning.ChampMoveSpeed;
    _attrackPower = tuning.ChampAttrackPower;
    // Overwrites the speed in the player's data, which MyPlayerEntity::Move copies to the agent on
    // every call.
    Data->MoveSpeed = _champMoveSpeed;
}

void MyPlayerChampEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    MyPlayerEntity::OnUpdate(elapseSeconds, realElapseSeconds);
    if (Data == nullptr) {
        return;
    }
    _attrackIntervalAdd += elapseSeconds;
    _checkIntervalAdd += elapseSeconds;
    // The enemy search runs about five times a second instead of every frame.
    if (_checkIntervalAdd <= _checkInterval) {
        return;
    }
    _checkIntervalAdd = 0.0f;
    if (_attrackIntervalAdd >= _attrackInterval &&
        EnemyProduceManager::Instance().CheckRangeHasEnemy(CachedTransform().Position(), _attrackCheckRange)) {
        PlayAttrackAnim();
    }
}

void MyPlayerChampEntity::PlayAttrackAnim() {
    if (_attrackIntervalAdd < _attrackInterval) {
        // Repeated here because the method is public and can be called without going through
        // OnUpdate.
        return;
    }
    _attrackIntervalAdd = 0.0f;
    PlayAnim(std::string("Ani_Attack"));
    if (GameEntry::Scheduler != nullptr) {
        // With an interval of 1.0 the bullet leaves 0.99 seconds after the animation starts.
        GameEntry::Scheduler->Delay(this, _attrackInterval - 0.01f, [this] { ShowAttrackBullet(); });
    }
}

void MyPlayerChampEntity::ShowAttrackBullet() {
    // The player may have lost its data during the delay.
    if (Data == nullptr || GameEntry::Entity == nullptr) {
        return;
    }
    // Position and facing are read when the bullet leaves, so a player who turned meanwhile shoots
    // in the new direction.
    const glm::vec3 position = CachedTransform().Position() + CachedTransform().Forward() * 1.0f;
    auto data = EntityDataFactory::BulletEntityData(BulletId, position, {}, _attrackPower, Data->CampType,
                                                    glm::vec3(0.0f), false, {});
    if (data != nullptr) {
        EntityExtension::ShowEntity(*GameEntry::Entity, EntityLogicTypes::BulletEntity, EntityGroups::Bullet, 0,
                                    std::move(data));
    }
}

}  // namespace arena
