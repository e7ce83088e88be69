/*
 * Chooses which screen side the canvas scale follows.
 */
#include "ui/frontend/KivCanvasScaler.h"

namespace arena {

void KivCanvasScaler::BeforeScale(const glm::vec2& screenSize) {
    if (ReferenceResolution.x <= 0.0f || ReferenceResolution.y <= 0.0f) {
        return;
    }
    const float widthRatio = screenSize.x / ReferenceResolution.x;
    const float heightRatio = screenSize.y / ReferenceResolution.y;
    // Reference 1080x1920 on a 1080x2400 screen gives 1.0 and 1.25, so width is matched.
    MatchWidthOrHeight = widthRatio < heightRatio ? 0.0f : 1.0f;
}

}  // namespace arena
