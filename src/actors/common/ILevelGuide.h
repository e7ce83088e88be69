#pragma once

#include "actors/common/ICampType.h"

namespace arena {

class Entity;
class FoodsEntity;
class IFoodsCarrier;

// A tutorial object: the food pile, or the guide variants of the build and crossbow sites. The pointer over it
// (a GuideEntity) reaches it as a plain entity, the player as the carrier of its stack: both sit above the
// actors that implement this.
class ILevelGuide : public virtual ICampType {
public:
    virtual bool UseGuide() = 0;
    // The local player walked into the object's trigger.
    virtual void ColliderFadeBack(IFoodsCarrier* player) = 0;
    virtual void CachedFoods(FoodsEntity* food) = 0;
    // The pointer shown for this object has arrived.
    virtual void CachedGuideEntity(Entity* guide) = 0;
    // How high over the object the pointer hovers. [Units: m]
    virtual float GetGuidePointerHeight() = 0;
};

}  // namespace arena
