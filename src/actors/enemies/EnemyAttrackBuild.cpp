/*
 * Keeps a soldier standing at a tower site, turning towards it and shooting at intervals. The site
 * is looked up on entry and again with each shot; having none, or one too far away, leads back to
 * EnemySerch.
 */
#include "actors/enemies/EnemyAttrackBuild.h"

#include <glm/geometric.hpp>

#include "actors/builds/DinoBuildComponent.h"
#include "actors/enemies/EnemyEntity.h"
#include "entity/EnemyEntityData.h"
#include "platform/scene/Transform.h"

namespace arena {

void EnemyAttrackBuild::OnEnter(EnemyEntity* owner, Fsm* fsm) {
    (void)fsm;
    owner->PlayAnim(EnemyState::EnemyProduce);
    _dinoTarget = owner->SearchNearTower();
    owner->StopMove(true);
}

void EnemyAttrackBuild::OnUpdate(EnemyEntity* owner, Fsm* fsm, float dt) {
    if (_dinoTarget == nullptr) {
        ChangeState(fsm, EnemyState::EnemySerch);
        return;
    }
    const glm::vec3 sitePos = _dinoTarget->GetTransform().Position();
    owner->TurnTowards(sitePos, TurnFraction);
    _lookDir = owner->CachedTransform().Rotation();
    _attrackInterval += dt;
    const float speed = owner->Data != nullptr ? owner->Data->AttrackSpeed : 0.0f;
    if (_attrackInterval < speed) {
        return;
    }
    const float range = owner->Data != nullptr ? owner->Data->AttrackRange : 0.0f;
    // The two ranges add up: with 3 and 2, a site 5 units away is still in reach.
    if (glm::distance(owner->Position(), sitePos) <= range + _dinoTarget->GetAttrackRange()) {
        _attrackInterval = 0.0f;
        // The shot goes to the site found now. If that is null, the next update leaves the state.
        _dinoTarget = owner->SearchNearTower();
        owner->AttrackBuild(_dinoTarget);
    } else {
        ChangeState(fsm, EnemyState::EnemySerch);
    }
}

}  // namespace arena
