#pragma once

#include <string_view>

namespace arena {

// The states of one food. The numbers are part of the game's data and must not change.
enum class FoodsState {
    FoodsProduce = 0,
    FoodsMoveBack = 1,
    FoodsOnBack = 2,
    FoodsFall = 3,
    FoodsOnGround = 4,
    FoodsMoveBuild = 5,
    FoodsOnBuild = 6,
    FoodsSynthesis = 7,
    FooosMoveTarget = 8,
    FoodsAttrackTarget = 9,
    FoodsFill = 10,
    FoodsBuffProduce = 11,
    FoodsGuide = 12,
};

// For the state machine's warnings.
std::string_view ToString(FoodsState state);

}  // namespace arena
