#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/ui/UIRect.h"

namespace platform {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// A drawing and sorting root. A canvas without a canvas above it is a root canvas: it covers the screen and its
// scale factor maps reference pixels to screen pixels. A nested canvas with OverrideSorting sorts its subtree by
// its own order; otherwise it sorts with its parent canvas.
class Canvas : public Component {
public:
    int SortingOrder = 0;
    bool OverrideSorting = false;
    ::platform::RenderMode RenderMode = ::platform::RenderMode::ScreenSpaceOverlay;
    glm::vec2 ScreenSize{1080.0f, 1920.0f};  // [Units: pixels] root canvases only
    float ScaleFactor = 1.0f;                // [Limit: > 0] root canvases only

    Canvas* ParentCanvas() const;
    bool IsRootCanvas() const { return ParentCanvas() == nullptr; }
    Canvas* RootCanvas();
    UIRect PixelRect() const { return UIRect{glm::vec2(0.0f), ScreenSize}; }
    // The order this canvas's own content sorts by.
    int EffectiveSortingOrder() const;

    bool ReadFields(ComponentFields& fields) override;
};

}  // namespace platform
