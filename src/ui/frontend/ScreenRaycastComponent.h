#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/ui/PointerHandlers.h"

namespace arena {

class MapRewardBoxEntity;

// Taps on the map touch area that land on a reward box of the 3D map: a ray from the map camera through the tap.
class ScreenRaycastComponent : public platform::Component, public platform::IPointerClickHandler {
public:
    static constexpr float RayLength = 500.0f;  // [Units: m]

    void OnPointerClick(platform::PointerEventData& eventData) override;
    // The box under a screen point (pixels from the bottom left), or nullptr.
    static MapRewardBoxEntity* BoxAt(const glm::vec2& screen);
};

}  // namespace arena
