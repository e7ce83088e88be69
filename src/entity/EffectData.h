#pragma once

#include <glm/vec3.hpp>

#include "entity/EntityData.h"

namespace platform {
class Transform;
}  // namespace platform

namespace arena {

// A timed visual effect. It follows the entity TargetId (attached to it when Attrach is set) or the transform
// Target, which wins when both are given; a KeepTime of the largest float keeps it until its owner hides it.
class EffectData : public EntityData {
public:
    using EntityData::EntityData;

    float KeepTime = 3.0f;  // [Units: s]
    glm::vec3 Offset{0.0f};
    platform::Transform* Target = nullptr;
    int TargetId = 0;
    float Scale = 1.0f;
    bool Attrach = false;
};

}  // namespace arena
