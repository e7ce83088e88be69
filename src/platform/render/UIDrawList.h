#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/SpriteRecipes.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UITreeWalk.h"

namespace platform {

class GameObject;

enum class UIQuadKind { Image, Text };

// One image or text of the UI as it lands on screen.
struct UIQuad {
    UIQuadKind Kind = UIQuadKind::Image;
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
    // Texts: the string, laid out in Rect by the renderer at FontPixels, coloured by Color.
    std::string Text;
    std::string Font;
    float FontPixels = 0.0f;
    // The renderer may shrink a text that would not fit its rectangle at FontPixels, down to this size (the
    // layout's own size before the text scale). 0: never shrunk. [Units: pixels]
    float MinFontPixels = 0.0f;
    TextAnchor Alignment = TextAnchor::MiddleCenter;
    float WrapWidth = 0.0f;  // 0: lines break only at '\n' [Units: pixels]

    static UIQuad MakeText(std::string text, const UIRect& rect, float fontPixels, const glm::vec4& color,
                           TextAnchor alignment = TextAnchor::MiddleCenter);
    static UIQuad MakeShape(const UIRect& rect, const glm::vec4& color, SpriteShape shape, float cornerRadius = 0.0f);
};

// The UI model flattened into drawing order, the order of UITreeWalk (which the pointer router hit-tests in
// reverse). Inactive nodes, disabled images and texts, graphics without a RectTransform of their own, empty texts,
// fully transparent groups, world-space canvases and nodes clipped away entirely are left out.
// A virtual joystick without a handle of its own in the layout is drawn as a ring where the finger went down and
// a knob at the drag offset (a fixed stick also at rest, over its own rectangle).
class UIDrawListBuilder {
public:
    static std::vector<UIQuad> Build(const std::vector<GameObject*>& roots, SpriteRecipes& recipes);
    static std::vector<UIQuad> Build(const UITreeWalk& walk, SpriteRecipes& recipes);
};

}  // namespace platform
