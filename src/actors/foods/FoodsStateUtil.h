#pragma once

#include <string>

#include "actors/foods/FoodsFsm.h"

namespace platform {
class Transform;
}  // namespace platform

namespace arena {

class FoodsEntity;
class IBuild;

// Small lookups the food states share.
struct FoodsStateUtil {
    // Every 2 s a free food checks that it still lies on the walkable ground. [Units: s]
    static constexpr float GroundCheckInterval = 2.0f;

    static platform::Transform* GetTransformData(FoodsFsmBase& fsm, const std::string& key);
    static IBuild* GetBuildData(FoodsFsmBase& fsm, const std::string& key);
    // The food's slot above an anchor: one food height per stack index.
    static float SlotHeight(const FoodsEntity& food);
    // Off the walkable area: out of the free list and hidden. True when the food went.
    static bool HideWhenOffGround(FoodsEntity& food);
};

}  // namespace arena
