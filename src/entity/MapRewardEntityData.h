#pragma once

#include "entity/DefaultEntityData.h"

namespace platform {
class Transform;
}  // namespace platform

namespace arena {

// A reward box on the level map.
class MapRewardEntityData : public DefaultEntityData {
public:
    using DefaultEntityData::DefaultEntityData;

    int Level = 0;
    int ShopItemId = 0;
    platform::Transform* Parent = nullptr;
    bool Opened = false;
};

}  // namespace arena
