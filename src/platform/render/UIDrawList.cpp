/*
 * Flattens the nodes of a UI tree walk into a list of quads in painting order. Build passes each
 * placed, visible node to AddNodeQuads, which adds its images, then its texts, then a joystick, so
 * that later quads cover earlier ones. Nothing is sorted here: the order is the walk's, and the
 * quads just carry the sorting numbers along. MakeText and MakeShape set the fields that one kind
 * of quad needs and leave the others at their defaults.
 */
#include "platform/render/UIDrawList.h"

#include <algorithm>
#include <tuple>

#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextScale.h"
#include "platform/ui/VirtualJoystick.h"

namespace platform {

namespace {

// The drawn stick: a faint ring the size of the handle range and a knob of this share of it.
constexpr float kKnobShare = 0.45f;
const glm::vec4 kRingColor{1.0f, 1.0f, 1.0f, 0.35f};
const glm::vec4 kKnobColor{1.0f, 1.0f, 1.0f, 0.8f};

void AddNodeQuads(const UITreeNode& node, SpriteRecipes& recipes, std::vector<UIQuad>& out) {
    const GameObject& object = *node.Object;
    const UIRect& rect = node.Rect;
    const glm::vec2& childScale = node.ChildScale;
    const float alpha = node.Alpha;
    for (const Image* image : object.GetComponents<Image>()) {
        if (!image->Enabled()) {
            continue;
        }
        const SpriteLook& look = recipes.Look(image->SpriteName());
        UIQuad quad;
        quad.Rect = rect;
        quad.Color = image->Color * look.Color;
        quad.Color.a *= alpha;
        quad.Shape = look.Shape;
        const glm::vec2 size = rect.Size();
        // The recipe's radius is a share of the shorter side: 0.25 on a 200 by 80 rectangle gives
        // 20 pixels.
        quad.CornerRadius = look.CornerRadius * std::min(size.x, size.y);
        quad.Type = image->Type;
        quad.FillMethod = image->FillMethod;
        quad.FillAmount = std::clamp(image->FillAmount, 0.0f, 1.0f);
        quad.FillOrigin = image->FillOrigin;
        quad.FillClockwise = image->FillClockwise;
        quad.Clip = node.Clip;
        quad.SortingOrder = node.SortingOrder;
        quad.DrawOrder = node.HierarchyOrder;
        // Images that would paint nothing are left out, so they cost the renderer no vertices.
        if (quad.Color.a > 0.0f && size.x > 0.0f && size.y > 0.0f &&
            !(quad.Type == ImageType::Filled && quad.FillAmount <= 0.0f)) {
            out.push_back(quad);
        }
    }
    for (const Text* text : object.GetComponents<Text>()) {
        if (!text->Enabled() || text->Value.empty()) {
            continue;
        }
        const float layoutPixels = static_cast<float>(text->FontSize) * childScale.y;
        UIQuad quad =
            UIQuad::MakeText(text->Value, rect, layoutPixels * TextScale::Factor(), text->Color, text->Alignment);
        // Lets the renderer take back the text scale but go no smaller: font size 20, child scale
        // 1.5 and factor 1.2 give 36 pixels with a minimum of 30. A factor below 1 makes both
        // values equal, which rules out shrinking.
        quad.MinFontPixels = std::min(layoutPixels, quad.FontPixels);
        quad.Font = text->Font;
        quad.Color.a *= alpha;
        quad.Clip = node.Clip;
        quad.SortingOrder = node.SortingOrder;
        quad.DrawOrder = node.HierarchyOrder;
        if (quad.Color.a > 0.0f && quad.FontPixels > 0.0f) {
            out.push_back(std::move(quad));
        }
    }
    if (const VirtualJoystick* stick = object.GetComponent<VirtualJoystick>();
        stick != nullptr && stick->Enabled() && stick->Handle == nullptr && (stick->IsPressed() || !stick->Floating)) {
        const glm::vec2 centre = stick->IsPressed() ? stick->Center() : rect.Center();
        const float range = stick->HandleRange * childScale.y;
        const glm::vec2 knob = centre + stick->Direction() * range;
        // The ring comes first so that the knob is blended over it. A handle range of 100 at child
        // scale 1.5 gives the ring a radius of 150 and the knob 67.5.
        for (auto [at, radius, color] :
             {std::tuple{centre, range, kRingColor}, std::tuple{knob, range * kKnobShare, kKnobColor}}) {
            UIQuad quad =
                UIQuad::MakeShape(UIRect{at - glm::vec2(radius), at + glm::vec2(radius)}, color, SpriteShape::Circle);
            quad.Color.a *= alpha;
            quad.Clip = node.Clip;
            quad.SortingOrder = node.SortingOrder;
            quad.DrawOrder = node.HierarchyOrder;
            out.push_back(quad);
        }
    }
}

}  // namespace

// MinFontPixels and WrapWidth stay 0, so the text neither shrinks nor wraps unless the caller sets
// them afterwards.
UIQuad UIQuad::MakeText(std::string text, const UIRect& rect, float fontPixels, const glm::vec4& color,
                        TextAnchor alignment) {
    UIQuad quad;
    quad.Kind = UIQuadKind::Text;
    quad.Rect = rect;
    quad.Color = color;
    quad.Text = std::move(text);
    quad.FontPixels = fontPixels;
    quad.Alignment = alignment;
    return quad;
}

// Kind stays Image and Type stays Simple, so the shape is drawn whole, without a fill cut.
UIQuad UIQuad::MakeShape(const UIRect& rect, const glm::vec4& color, SpriteShape shape, float cornerRadius) {
    UIQuad quad;
    quad.Rect = rect;
    quad.Color = color;
    quad.Shape = shape;
    quad.CornerRadius = cornerRadius;
    return quad;
}

std::vector<UIQuad> UIDrawListBuilder::Build(const std::vector<GameObject*>& roots, SpriteRecipes& recipes) {
    return Build(UITreeWalk(roots), recipes);
}

std::vector<UIQuad> UIDrawListBuilder::Build(const UITreeWalk& walk, SpriteRecipes& recipes) {
    std::vector<UIQuad> quads;
    for (const UITreeNode& node : walk.DrawOrder()) {
        // AddNodeQuads has no alpha test of its own for the joystick quads and relies on this one.
        if (node.Placed && node.Alpha > 0.0f) {
            AddNodeQuads(node, recipes, quads);
        }
    }
    return quads;
}

}  // namespace platform
