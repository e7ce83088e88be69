#pragma once

#include "actors/common/ICampType.h"

namespace arena {

class PlayerEntity;
class FoodsEntity;
class GuideEntity;

// A tutorial object: the food pile, or the guide variants of the build and crossbow sites.
class ILevelGuide : public virtual ICampType {
public:
    virtual bool UseGuide() = 0;
    virtual void ColliderFadeBack(PlayerEntity* player) = 0;
    virtual void CachedFoods(FoodsEntity* food) = 0;
    virtual void CachedGuideEntity(GuideEntity* guide) = 0;
    virtual float GetGuidePointerHeight() = 0;
};

}  // namespace arena
