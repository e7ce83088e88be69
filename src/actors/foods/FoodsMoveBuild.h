#pragma once

#include "actors/foods/FoodsMoveToSite.h"

namespace arena {

// Flying into a site that keeps its food (a crossbow store); rests on it afterwards.
class FoodsMoveBuild : public FoodsMoveToSite {
public:
    FoodsMoveBuild() : FoodsMoveToSite({&ConfigValues::FoodsMoveCannonInterval, 0.0f, 0.0f, 0.2f, 90.0f}) {}

protected:
    void Arrive(FoodsEntity*, Fsm* fsm) override { ChangeState(fsm, FoodsState::FoodsOnBuild); }
};

}  // namespace arena
