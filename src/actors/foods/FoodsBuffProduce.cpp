#include "actors/foods/FoodsBuffProduce.h"

#include <glm/gtc/quaternion.hpp>
#include "actors/foods/FoodsEntity.h"

#include "actors/foods/IFoodsCarrier.h"
#include "entity/FoodEntityData.h"

namespace arena {

void FoodsBuffProduce::OnEnter(FoodsEntity* owner, Fsm*) {
    owner->EnableCollide(false);
    IFoodsCarrier* player = owner->Data != nullptr ? owner->Data->PlayerEntity.Get() : nullptr;
    if (player == nullptr) {
        // The carrier went while this food was being shown: nobody will ever take it.
        owner->HideSelf();
        return;
    }
    player->AddBuffFoods(owner);
}

}  // namespace arena
