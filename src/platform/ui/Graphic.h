#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace platform {

// Something drawn on a canvas. Only graphics with RaycastTarget take pointer input.
class Graphic : public Component {
public:
    glm::vec4 Color{1.0f};
    bool RaycastTarget = true;

protected:
    bool ReadGraphicFields(ComponentFields& fields);
};

}  // namespace platform
