#pragma once

#include <glm/vec3.hpp>

#include "types/GameTypes.h"

namespace platform {
class Transform;
}  // namespace platform

namespace arena {

class BuffManager;
class CollectEntity;
class FoodsEntity;

// What foods, buffs and the pickup sensor need of the player they belong to. Players sit above the foods, so
// the foods reach their carrier through this and never through the player's own class.
class IFoodsCarrier {
public:
    virtual ~IFoodsCarrier() = default;

    virtual void ColliderWithFood(FoodsEntity* food) = 0;
    // A food made for the carrier's buff batch has been shown.
    virtual void AddBuffFoods(FoodsEntity* food) = 0;
    virtual void InitBuffData(BuffType type, float count) = 0;
    virtual void RemoveBuffData(BuffType type) = 0;
    // The timed buffs the carrier holds; nullptr before it has any manager.
    virtual BuffManager* CarrierBuffManager() = 0;
    virtual CollectEntity* GetCollect() const = 0;
    // The pickup sensor registers itself here when it is shown.
    virtual void SetCollect(CollectEntity* collect) = 0;
    virtual glm::vec3 CarrierPosition() const = 0;
    // The anchor of the carried stack.
    virtual platform::Transform* GetHandNode() const = 0;
    // Puts the food on top of the carried stack.
    virtual void AddFoodsEntity(FoodsEntity* food) = 0;
};

}  // namespace arena
