#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/SpriteRecipes.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIRect.h"

namespace platform {

class GameObject;

// One image of the UI as it lands on screen.
struct UiQuad {
    UIRect Rect;
    glm::vec4 Color{1.0f};  // image colour x recipe colour, alpha x canvas groups
    SpriteShape Shape = SpriteShape::Rect;
    float CornerRadius = 0.0f;  // [Units: pixels]
    ImageType Type = ImageType::Simple;
    ::platform::FillMethod FillMethod = ::platform::FillMethod::Horizontal;
    float FillAmount = 1.0f;
    int FillOrigin = 0;
    bool FillClockwise = true;
    std::optional<UIRect> Clip;
    int SortingOrder = 0;
    int DrawOrder = 0;
};

// The UI model flattened into drawing order: by canvas sorting order, then hierarchy order (parents first,
// later siblings on top). Inactive nodes, disabled images, images without a RectTransform of their own, fully
// transparent groups, world-space canvases and nodes clipped away entirely are left out.
class UiDrawListBuilder {
public:
    static std::vector<UiQuad> Build(const std::vector<GameObject*>& roots, SpriteRecipes& recipes);
};

}  // namespace platform
