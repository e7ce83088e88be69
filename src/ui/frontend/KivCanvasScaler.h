#pragma once

#include "platform/ui/CanvasScaler.h"

namespace arena {

// Scales with the screen size, matching whichever side of the screen is relatively shorter, so the whole
// reference layout always fits.
class KivCanvasScaler : public platform::CanvasScaler {
protected:
    void BeforeScale(const glm::vec2& screenSize) override;
};

}  // namespace arena
