#pragma once

#include "actors/foods/FoodsState.h"
#include "core/KivFSM.h"

namespace arena {

class FoodsEntity;

using FoodsFsmState = KivSpace::Fsm::KivFSMState<FoodsEntity, FoodsState>;
using FoodsFsmBase = KivSpace::Fsm::KivFSM<FoodsEntity, FoodsState>;

// The state machine of one food with every FoodsState registered (FoodsFall as the physics fall).
class FoodsFsm : public KivSpace::Fsm::KivFSM<FoodsEntity, FoodsState> {
public:
    explicit FoodsFsm(FoodsEntity* owner);

protected:
    void OnCurrentStateChanged() override;
};

}  // namespace arena
