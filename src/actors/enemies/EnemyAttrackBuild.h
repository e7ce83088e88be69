#pragma once

#include <glm/gtc/quaternion.hpp>

#include "actors/enemies/EnemyFsm.h"

namespace arena {

class DinoBuildComponent;

// Stands by a rival tower and shoots it food by food, moving on to the next built site in reach.
class EnemyAttrackBuild : public EnemyFsmState {
public:
    static constexpr float TurnFraction = 0.1f;

    void OnEnter(EnemyEntity* owner, Fsm* fsm) override;
    void OnUpdate(EnemyEntity* owner, Fsm* fsm, float dt) override;

    DinoBuildComponent* DinoTarget() const { return _dinoTarget; }

private:
    DinoBuildComponent* _dinoTarget = nullptr;
    float _attrackInterval = 0.0f;  // [Units: s]
    float _animInterval = 0.5f;     // [Units: s] kept with the state, not read
    glm::quat _lookDir{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace arena
