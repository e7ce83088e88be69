#pragma once

#include "actors/foods/FoodsEntity.h"
#include "actors/foods/FoodsMoveToSite.h"

namespace arena {

// Flying into a tower, which eats it on arrival.
class FooosMoveTarget : public FoodsMoveToSite {
public:
    FooosMoveTarget() : FoodsMoveToSite({&ConfigValues::FoodsMoveTargetInterval, 0.1f, 2.0f, 0.1f, 0.0f}) {}

protected:
    void Arrive(FoodsEntity* owner, Fsm*) override { owner->HideSelf(); }
};

}  // namespace arena
