#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace platform {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// Sets its root canvas's scale factor from the screen size. With ScaleWithScreenSize the factor blends, in log
// space, between screen width / reference width (match 0) and screen height / reference height (match 1).
class CanvasScaler : public Component {
public:
    ScaleMode UIScaleMode = ScaleMode::ScaleWithScreenSize;
    glm::vec2 ReferenceResolution{1080.0f, 1920.0f};  // [Units: pixels] portrait phone
    float MatchWidthOrHeight = 0.0f;                  // [Limit: 0..1]
    float ScaleFactor = 1.0f;                         // ConstantPixelSize only [Limit: > 0]

    // Recomputes the factor for a screen size and applies it to the canvas on this object (and its size).
    void Handle(const glm::vec2& screenSize);
    static float ComputeScale(const glm::vec2& screenSize, const glm::vec2& reference, float match);

    bool ReadFields(ComponentFields& fields) override;

protected:
    // Runs before every scaling step; derived scalers adjust the settings here.
    virtual void BeforeScale(const glm::vec2& /*screenSize*/) {}
};

}  // namespace platform
