#pragma once

#include "actors/common/ICampType.h"
#include "actors/common/IDamage.h"

namespace arena {

// An enemy soldier of a championship match; adds nothing to its two bases.
class IEnemy : public virtual IDamage, public virtual ICampType {};

}  // namespace arena
