/*
 * Keeps a soldier standing, turning towards the local player and firing at intervals. Entry stops
 * movement and takes the target; a lost target, or one out of range when a shot is due, sends the
 * soldier back to EnemySerch.
 */
#include "actors/enemies/EnemyAttrack.h"

#include <glm/geometric.hpp>

#include "actors/enemies/EnemyEntity.h"
#include "entity/EnemyEntityData.h"
#include "platform/scene/Transform.h"

namespace arena {

void EnemyAttrack::OnEnter(EnemyEntity* owner, Fsm* fsm) {
    (void)fsm;
    owner->PlayAnim(EnemyState::EnemyProduce);
    _playerTarget = LogicRef<Entity>::From(owner->GetLocalPlayerEntity());
    owner->StopMove(true);
}

void EnemyAttrack::OnUpdate(EnemyEntity* owner, Fsm* fsm, float dt) {
    Entity* player = _playerTarget.Get();
    if (player == nullptr) {
        ChangeState(fsm, EnemyState::EnemySerch);
        return;
    }
    const glm::vec3 playerPos = player->CachedTransform().Position();
    owner->TurnTowards(playerPos, TurnFraction);
    _lookDir = owner->CachedTransform().Rotation();
    _attrackInterval += dt;
    // AttrackSpeed is the wait between shots in seconds, so a larger value means slower fire.
    const float speed = owner->Data != nullptr ? owner->Data->AttrackSpeed : 0.0f;
    if (_attrackInterval < speed) {
        return;
    }
    _attrackInterval = 0.0f;
    const float range = owner->Data != nullptr ? owner->Data->AttrackRange : 0.0f;
    // Distance is tested only here, so stepping out and back between shots goes unnoticed.
    if (glm::distance(owner->Position(), playerPos) <= range) {
        owner->ShootPlayer(player);
    } else {
        ChangeState(fsm, EnemyState::EnemySerch);
    }
}

}  // namespace arena
