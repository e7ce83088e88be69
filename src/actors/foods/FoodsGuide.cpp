/*
 * Turns the food's collision off on entry, then passes the food to the guide node in its data, if
 * any.
 */
#include "actors/foods/FoodsGuide.h"

#include "actors/common/ILevelGuide.h"
#include "actors/foods/FoodsEntity.h"
#include "entity/FoodEntityData.h"

namespace arena {

void FoodsGuide::OnEnter(FoodsEntity* owner, Fsm*) {
    owner->EnableCollide(false);
    if (owner->Data != nullptr && owner->Data->GuideNode != nullptr) {
        owner->Data->GuideNode->CachedFoods(owner);
    }
}

}  // namespace arena
