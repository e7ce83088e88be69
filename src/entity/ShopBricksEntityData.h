#pragma once

#include "entity/DefaultEntityData.h"
#include "entity/LogicRef.h"

namespace arena {

class ShopBackgroundEntity;

// A brick of the shop background.
class ShopBricksEntityData : public DefaultEntityData {
public:
    using DefaultEntityData::DefaultEntityData;

    LogicRef<ShopBackgroundEntity> Parent;
};

}  // namespace arena
