/*
 * Carries the texts, position and parent of a notice, with defaults that the creator can overwrite
 * directly.
 */
#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "entity/DefaultEntityData.h"

namespace platform {
class Transform;
}  // namespace platform

namespace arena {

// A floating notice.
class AttentionEntityData : public DefaultEntityData {
public:
    using DefaultEntityData::DefaultEntityData;

    std::string Title = "Attention!";
    std::string Content;
    glm::vec3 StayPosition{0.0f, 200.0f, 0.0f};
    // Null means no parent was given; this class does not free it.
    platform::Transform* Parent = nullptr;
};

}  // namespace arena
