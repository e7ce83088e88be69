/*
 * Handles a soldier's death: entry stops it, takes it off the manager's list and recolours it,
 * then updates count the keep time and hide it once.
 */
#include "actors/enemies/EnemyDeath.h"

#include "actors/enemies/EnemyEntity.h"
#include "actors/enemies/EnemyProduceManager.h"

namespace arena {

void EnemyDeath::OnEnter(EnemyEntity* owner, Fsm* fsm) {
    (void)fsm;
    _elapsed = 0.0f;
    _hidden = false;
    owner->StopMove(true);
    owner->PlayAnim(EnemyState::EnemyDeath);
    EnemyProduceManager::Instance().RemoveEnemy(owner);
    owner->RefreshDeathMat();
}

void EnemyDeath::OnUpdate(EnemyEntity* owner, Fsm* fsm, float dt) {
    (void)fsm;
    if (_hidden) {
        return;
    }
    _elapsed += dt;
    if (_elapsed >= _keepTime) {
        // Set before hiding, which may shut this machine down.
        _hidden = true;
        owner->HideSelf();
    }
}

}  // namespace arena
