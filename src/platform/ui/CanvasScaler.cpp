/*
 * Turns a screen size into the scale factor of the canvas on the same object. Nothing here watches
 * the screen, so Handle has to be called again for each new size.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace platform {

// Blending logarithms gives a weighted geometric mean of the two ratios: a 2160x1920 screen with a
// 1080x1920 reference has ratios 2 and 1, and match 0.5 yields 2^0.5, about 1.41, not 1.5.
float CanvasScaler::ComputeScale(const glm::vec2& screenSize, const glm::vec2& reference, float match) {
    if (reference.x <= 0.0f || reference.y <= 0.0f || screenSize.x <= 0.0f || screenSize.y <= 0.0f) {
        return 1.0f;
    }
    const float logWidth = std::log2(screenSize.x / reference.x);
    const float logHeight = std::log2(screenSize.y / reference.y);
    const float t = std::clamp(match, 0.0f, 1.0f);
    return std::exp2(logWidth + (logHeight - logWidth) * t);
}

void CanvasScaler::Handle(const glm::vec2& screenSize) {
    // Comes first so that settings changed by a derived scaler count for this very call.
    BeforeScale(screenSize);
    Canvas* canvas = GetGameObject().GetComponent<Canvas>();
    if (canvas == nullptr) {
        return;
    }
    canvas->ScreenSize = screenSize;
    canvas->ScaleFactor = UIScaleMode == ScaleMode::ConstantPixelSize
                              ? ScaleFactor
                              : ComputeScale(screenSize, ReferenceResolution, MatchWidthOrHeight);
}

bool CanvasScaler::ReadFields(ComponentFields& fields) {
    fields.ReadEnum(
        "scaleMode", UIScaleMode,
        {{"constantPixelSize", ScaleMode::ConstantPixelSize}, {"scaleWithScreenSize", ScaleMode::ScaleWithScreenSize}});
    fields.Read("referenceResolution", ReferenceResolution);
    fields.Read("matchWidthOrHeight", MatchWidthOrHeight);
    fields.Read("scaleFactor", ScaleFactor);
    // Checked in both modes, even for fields the chosen mode does not use.
    if (ReferenceResolution.x <= 0.0f || ReferenceResolution.y <= 0.0f || MatchWidthOrHeight < 0.0f ||
        MatchWidthOrHeight > 1.0f || ScaleFactor <= 0.0f) {
        fields.Error("fields 'referenceResolution', 'matchWidthOrHeight', 'scaleFactor': out of range");
    }
    return fields.Errors().empty();
}

}  // namespace platform
