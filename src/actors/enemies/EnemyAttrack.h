#pragma once

#include <glm/gtc/quaternion.hpp>

#include "actors/enemies/EnemyFsm.h"
#include "entity/LogicRef.h"

namespace arena {

class Entity;

// Stands and shoots the local player while it stays within reach.
class EnemyAttrack : public EnemyFsmState {
public:
    static constexpr float TurnFraction = 0.1f;

    void OnEnter(EnemyEntity* owner, Fsm* fsm) override;
    void OnUpdate(EnemyEntity* owner, Fsm* fsm, float dt) override;

private:
    LogicRef<Entity> _playerTarget;
    float _attrackInterval = 0.0f;  // [Units: s]
    glm::quat _lookDir{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace arena
