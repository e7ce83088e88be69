#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace platform {

enum class TextAlignment { Left, Center, Right };

// Text drawn in the 3D world (labels above sites, counters on crossbows).
class TextMesh : public Component {
public:
    std::string Text;
    float CharacterSize = 1.0f;  // [Units: m per line] [Limit: > 0]
    int FontSize = 32;           // [Limit: > 0]
    glm::vec4 Color{1.0f};
    TextAlignment Alignment = TextAlignment::Center;

    bool ReadFields(ComponentFields& fields) override;
};

}  // namespace platform
