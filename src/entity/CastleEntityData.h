#pragma once

#include "entity/DefaultEntityData.h"

namespace platform {
class Transform;
}  // namespace platform

namespace arena {

// The home castle at one level.
class CastleEntityData : public DefaultEntityData {
public:
    using DefaultEntityData::DefaultEntityData;

    int Level = 0;
    bool PlayAnimation = false;
    platform::Transform* Parent = nullptr;
};

}  // namespace arena
