#pragma once

#include <glm/vec3.hpp>

#include "entity/EntityData.h"

namespace platform {
class Transform;
}  // namespace platform

namespace arena {

// Flying coins towards a point of the UI.
class CoinUIEntityData : public EntityData {
public:
    using EntityData::EntityData;

    platform::Transform* Parent = nullptr;
    glm::vec3 EndPosition{0.0f};
    int CoinCount = 1;
};

}  // namespace arena
