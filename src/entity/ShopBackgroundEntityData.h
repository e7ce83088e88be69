#pragma once

#include "entity/EntityData.h"

namespace arena {

// The shop's background with its brick slots.
class ShopBackgroundEntityData : public EntityData {
public:
    using EntityData::EntityData;

    int BricksId = 0;
};

}  // namespace arena
