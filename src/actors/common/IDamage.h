#pragma once

#include "types/CampType.h"

namespace arena {

// Something that can be hurt; a negative count is damage.
class IDamage {
public:
    virtual ~IDamage() = default;
    virtual void DamageReduce(int count, CampType campType) = 0;
};

}  // namespace arena
