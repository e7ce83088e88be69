/*
 * Maps each food state to its enumerator's name through a switch, with a fixed text for values
 * outside the list.
 */
#include "actors/foods/FoodsState.h"

namespace arena {

// The views point at string literals, so callers may keep them without copying.
std::string_view ToString(FoodsState state) {
    switch (state) {
        case FoodsState::FoodsProduce:
            return "FoodsProduce";
        case FoodsState::FoodsMoveBack:
            return "FoodsMoveBack";
        case FoodsState::FoodsOnBack:
            return "FoodsOnBack";
        case FoodsState::FoodsFall:
            return "FoodsFall";
        case FoodsState::FoodsOnGround:
            return "FoodsOnGround";
        case FoodsState::FoodsMoveBuild:
            return "FoodsMoveBuild";
        case FoodsState::FoodsOnBuild:
            return "FoodsOnBuild";
        case FoodsState::FoodsSynthesis:
            return "FoodsSynthesis";
        case FoodsState::FooosMoveTarget:
            return "FooosMoveTarget";
        case FoodsState::FoodsAttrackTarget:
            return "FoodsAttrackTarget";
        case FoodsState::FoodsFill:
            return "FoodsFill";
        case FoodsState::FoodsBuffProduce:
            return "FoodsBuffProduce";
        case FoodsState::FoodsGuide:
            return "FoodsGuide";
    }
    // Reached only by a number that matches no enumerator, such as 13 cast to FoodsState. With no
    // default label in the switch, compilers can warn when a new enumerator lacks its case.
    return "Unknown";
}

}  // namespace arena
