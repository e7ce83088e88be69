#pragma once

#include "actors/enemies/EnemyFsm.h"

namespace arena {

// Falls, leaves the living list (which may end the waves) and is hidden after a while.
class EnemyDeath : public EnemyFsmState {
public:
    static constexpr float KeepTime = 2.0f;  // [Units: s]

    void OnEnter(EnemyEntity* owner, Fsm* fsm) override;
    void OnUpdate(EnemyEntity* owner, Fsm* fsm, float dt) override;

private:
    float _keepTime = KeepTime;
    float _elapsed = 0.0f;
    bool _hidden = false;
};

}  // namespace arena
