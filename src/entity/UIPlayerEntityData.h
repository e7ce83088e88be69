#pragma once

#include "entity/EntityData.h"

namespace platform {
class Transform;
}  // namespace platform

namespace arena {

// The player model of the menus.
class UIPlayerEntityData : public EntityData {
public:
    using EntityData::EntityData;

    platform::Transform* Parent = nullptr;
    int HelmetId = 0;
    int RotateY = 0;  // [Units: degrees]
};

}  // namespace arena
