#pragma once

#include <glm/vec3.hpp>

#include "actors/foods/FoodsFsm.h"

namespace arena {

class DinoBuildComponent;

// Fired by a crossbow at an enemy site ("Tower", damage "BulletPower"): a ballistic flight of FlightTime that
// lands on the site's target point whatever the height difference, then knocks the site's count down.
class FoodsAttrackTarget : public FoodsFsmState {
public:
    static constexpr float FlightTime = 2.0f;   // [Units: s]
    static constexpr float _jumpSpeed = 10.0f;  // vertical launch speed [Units: m/s]

    void OnEnter(FoodsEntity* owner, Fsm* fsm) override;
    void OnUpdate(FoodsEntity* owner, Fsm* fsm, float dt) override;
    void OnExit(FoodsEntity* owner, Fsm* fsm, bool isShutdown) override;

    float Gravity() const { return _gravity; }

private:
    DinoBuildComponent* _tower = nullptr;
    int _power = 0;
    float _elapsed = 0.0f;
    float _gravity = 0.0f;
    glm::vec3 _start{0.0f};
    glm::vec3 _velocity{0.0f};  // at launch
};

}  // namespace arena
