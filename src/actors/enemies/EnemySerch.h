#pragma once

#include <glm/vec3.hpp>

#include "actors/enemies/EnemyFsm.h"
#include "entity/LogicRef.h"

namespace arena {

class DinoBuildComponent;
class Entity;

// Walks towards the strongest rival tower in reach (or the local player without one) and picks the attack.
class EnemySerch : public EnemyFsmState {
public:
    static constexpr float CheckInterval = 0.5f;  // [Units: s]

    void OnEnter(EnemyEntity* owner, Fsm* fsm) override;
    void OnUpdate(EnemyEntity* owner, Fsm* fsm, float dt) override;

    DinoBuildComponent* DinoTarget() const { return _dinoTarget; }
    const glm::vec3& Dir() const { return _dir; }

private:
    DinoBuildComponent* _dinoTarget = nullptr;
    LogicRef<Entity> _playerTarget;
    float _checkInterval = CheckInterval;
    float _checkIntervalAdd = 0.0f;
    glm::vec3 _dir{0.0f};
};

}  // namespace arena
