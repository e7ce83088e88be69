#pragma once

#include "actors/foods/FoodsFsm.h"

namespace platform {
class Transform;
}  // namespace platform

namespace arena {

class IBuild;

// Stored on a site ("Ibuild") in its hand-node stack; falls when the site has nothing shown to hold it.
class FoodsOnBuild : public FoodsFsmState {
public:
    void OnEnter(FoodsEntity* owner, Fsm* fsm) override;
    void OnUpdate(FoodsEntity* owner, Fsm* fsm, float dt) override;

private:
    platform::Transform* _handNode = nullptr;
};

}  // namespace arena
