/*
 * Helpers for the food states: they read pointers from the state machine's data, work out a food's
 * height in a stack and take stray foods out of play.
 */
#include "actors/foods/FoodsStateUtil.h"

#include "actors/common/IBuild.h"
#include "actors/foods/FoodsEntity.h"
#include "actors/foods/FoodsFsm.h"
#include "actors/foods/FoodsLogic.h"
#include "entity/RandomPosTools.h"
#include "entry/GameEntry.h"
#include "platform/base/Log.h"
#include "platform/scene/Transform.h"

namespace arena {

// GetData returns the address of the stored pointer, so a missing key and a stored null both come
// out as nullptr and callers need one check.
platform::Transform* FoodsStateUtil::GetTransformData(FoodsFsmBase& fsm, const std::string& key) {
    platform::Transform** value = fsm.GetData<platform::Transform*>(key);
    return value != nullptr ? *value : nullptr;
}

IBuild* FoodsStateUtil::GetBuildData(FoodsFsmBase& fsm, const std::string& key) {
    IBuild** value = fsm.GetData<IBuild*>(key);
    return value != nullptr ? *value : nullptr;
}

float FoodsStateUtil::SlotHeight(const FoodsEntity& food) {
    const FoodsLogic* logic = food.Logic();
    return logic != nullptr ? logic->HandHeight() : 0.0f;
}

bool FoodsStateUtil::HideWhenOffGround(FoodsEntity& food) {
    if (RandomPosTools::Instance().IsGround(food.CachedTransform().Position())) {
        return false;
    }
    // A food without a logic has no record to take out and is just hidden.
    if (FoodsLogic* logic = food.Logic()) {
        logic->RemoveAtManager();
    }
    food.HideSelf();
    return true;
}

}  // namespace arena
