/*
 * Decides where a soldier walks and when it starts to attack. OnEnter draws a random ground
 * direction and picks the first targets; OnUpdate looks for a tower again at intervals, then moves
 * the soldier or changes its state. A tower comes before the player, who is chased only when no
 * tower is found.
 */
#include "actors/enemies/EnemySerch.h"

#include <glm/geometric.hpp>

#include "actors/builds/DinoBuildComponent.h"
#include "actors/enemies/EnemyEntity.h"
#include "entity/EnemyEntityData.h"
#include "entity/MathUtility.h"
#include "platform/scene/Transform.h"

namespace arena {

void EnemySerch::OnEnter(EnemyEntity* owner, Fsm* fsm) {
    (void)fsm;
    owner->PlayAnim(EnemyState::EnemySerch);
    const float x = MathUtility::Random(-1.0f, 1.0f);
    const float z = MathUtility::Random(-1.0f, 1.0f);
    const glm::vec3 dir(x, 0.0f, z);
    // A zero draw has no direction; the soldier then aims at the tower's centre.
    _dir = glm::dot(dir, dir) > 1e-10f ? glm::normalize(dir) : glm::vec3(0.0f);
    // The player is looked up only on entry, so one who appears later is noticed when this state
    // is next entered.
    _playerTarget = LogicRef<Entity>::From(owner->GetLocalPlayerEntity());
    _dinoTarget = owner->SearchTower();
    _checkIntervalAdd = 0.0f;
    owner->StopMove(false);
}

void EnemySerch::OnUpdate(EnemyEntity* owner, Fsm* fsm, float dt) {
    _checkIntervalAdd += dt;
    if (_checkIntervalAdd >= _checkInterval) {
        _checkIntervalAdd = 0.0f;
        _dinoTarget = owner->SearchTower();
    }
    const float range = owner->Data != nullptr ? owner->Data->AttrackRange : 0.0f;
    const glm::vec3 self = owner->Position();
    Entity* player = _playerTarget.Get();
    if (_dinoTarget == nullptr) {
        if (player == nullptr) {
            return;
        }
        const glm::vec3 playerPos = player->CachedTransform().Position();
        if (glm::distance(self, playerPos) < range) {
            ChangeState(fsm, EnemyState::EnemyAttrack);
        } else {
            owner->Move(playerPos);
        }
        return;
    }
    const glm::vec3 sitePos = _dinoTarget->GetTransform().Position();
    // With a range of 5, a player at 4 and a tower at 8, the soldier attacks the player; with the
    // tower at 5 or nearer it keeps to the tower.
    if (player != nullptr && glm::distance(self, player->CachedTransform().Position()) < range &&
        glm::distance(self, sitePos) > range) {
        ChangeState(fsm, EnemyState::EnemyAttrack);
        return;
    }
    // The aim lies half the radius from the centre, 3 units for a radius of 6, so soldiers with
    // different draws spread around the tower.
    const glm::vec3 aim = sitePos + _dir * _dinoTarget->GetDinoRadius() / 2.0f;
    owner->Move(aim);
    if (glm::distance(self, aim) <= range) {
        ChangeState(fsm, EnemyState::EnemyAttrackBuild);
    }
}

}  // namespace arena
