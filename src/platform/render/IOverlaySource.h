#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/UIRect.h"

namespace platform {

// A button on an overlay panel. [Units: screen pixels, bottom-left origin]
struct OverlayButton {
    UIRect Rect;
    std::string Label;
    glm::vec4 Color{0.2f, 0.2f, 0.2f, 0.9f};
    glm::vec4 LabelColor{1.0f};
    // Runs when a press on the button is released on it.
    std::function<void()> OnClick;
};

// Something drawn over the whole game that is not part of its UI model: the desktop's stand-ins for what a phone's
// system and ad SDK show (full-screen ads, toasts) and the start-up splash. [Units: screen pixels]
struct OverlayPanel {
    UIRect Rect;
    glm::vec4 Background{0.0f, 0.0f, 0.0f, 0.85f};
    float CornerRadius = 0.0f;
    std::string Title;  // larger, upper part of the panel
    std::string Text;   // wrapped to the panel
    float FontPixels = 32.0f;
    glm::vec4 TextColor{1.0f};
    // A bar along the bottom filled to this share (a countdown or a loading bar); negative: none. [Limit: <= 1]
    float Progress = -1.0f;
    glm::vec4 ProgressColor{1.0f, 0.8f, 0.2f, 1.0f};
    std::vector<OverlayButton> Buttons;
    // A modal panel takes every press while it is shown, as a full-screen ad does; others take only presses on
    // their buttons, or on themselves when OnClick is set.
    bool Modal = false;
    std::function<void()> OnClick;
};

// What a presentation layer shows over the game; asked once per frame for the panels to draw, in drawing order.
class IOverlaySource {
public:
    virtual ~IOverlaySource() = default;
    virtual void CollectPanels(const glm::vec2& screenSize, std::vector<OverlayPanel>& out) = 0;
};

}  // namespace platform
