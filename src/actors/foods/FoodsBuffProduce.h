#pragma once

#include "actors/foods/FoodsFsm.h"

namespace arena {

// Made for a player's stack: hands itself to its player, who flies it on once its whole batch is there.
class FoodsBuffProduce : public FoodsFsmState {
public:
    void OnEnter(FoodsEntity* owner, Fsm* fsm) override;
};

}  // namespace arena
