#pragma once

#include <cstdint>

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
    // What the last placement was worked out from: while the site's node, the food itself and its slot stay as
    // they were, the same placement stands (sites hardly ever move, and a stack holds dozens of foods).
    std::uint64_t _placedNodeStamp = 0;
    std::uint64_t _placedOwnStamp = 0;
    float _placedHeight = 0.0f;
};

}  // namespace arena
