#pragma once

#include "actors/foods/FoodsFsm.h"

namespace arena {

// Part of a tutorial food pile: hands itself to its marker.
class FoodsGuide : public FoodsFsmState {
public:
    void OnEnter(FoodsEntity* owner, Fsm* fsm) override;
};

}  // namespace arena
