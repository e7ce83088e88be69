#pragma once

#include "actors/common/ICampType.h"

namespace arena {

// A projectile that hurts players and soldiers it touches.
class IBullet : public virtual ICampType {
public:
    virtual bool CanUse() = 0;
    virtual int AttrackPower() = 0;
    virtual void ColliderFadeBack() = 0;
};

}  // namespace arena
