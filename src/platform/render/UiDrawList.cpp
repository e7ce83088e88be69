/*
 * Walks each root's object tree depth first and turns its images, texts and handle-less joysticks
 * into a flat list of quads in pixels. Rect, scale, sorting order, clip and alpha are passed down
 * by value, so what a node changes reaches its descendants and not its siblings. Only the draw
 * counter, the recipes and the output list are shared by the whole walk. Quads are stored in
 * visiting order and sorted once at the end.
 */
#include "platform/render/UiDrawList.h"

#include <algorithm>
#include <tuple>

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VirtualJoystick.h"

namespace platform {

namespace {

// The drawn stick: a faint ring the size of the handle range and a knob of this share of it.
constexpr float kKnobShare = 0.45f;
const glm::vec4 kRingColor{1.0f, 1.0f, 1.0f, 0.35f};
const glm::vec4 kKnobColor{1.0f, 1.0f, 1.0f, 0.8f};

// State of one build. Order keeps counting across roots, so no two nodes share a draw number.
struct Walk {
    SpriteRecipes& Recipes;
    std::vector<UiQuad>& Out;
    int Order = 0;

    void Visit(const GameObject& object, const UIRect& parentRect, const glm::vec2& parentScale, int sortingOrder,
               std::optional<UIRect> clip, float alpha, bool isRoot) {
        if (!object.ActiveInHierarchy()) {
            return;
        }
        const Canvas* canvas = object.GetComponent<Canvas>();
        // An enabled world-space canvas ends the walk here, children included; a disabled one does
        // not.
        if (canvas != nullptr && canvas->Enabled() && canvas->RenderMode == RenderMode::WorldSpace) {
            return;
        }
        UIRect rect = parentRect;
        glm::vec2 childScale = parentScale;
        // A root canvas sets the pixel rectangle and scale for what lies below it. Other nodes
        // work their rectangle out from the parent's; one without a RectTransform passes the
        // parent's rectangle and scale on unchanged.
        if (isRoot && canvas != nullptr) {
            rect = canvas->PixelRect();
            childScale = glm::vec2(canvas->ScaleFactor);
            sortingOrder = canvas->SortingOrder;
        } else if (const RectTransform* rectTransform = object.GetComponent<RectTransform>()) {
            rect = rectTransform->ComputeRect(parentRect, parentScale, childScale);
        }
        if (canvas != nullptr && canvas->Enabled() && canvas->OverrideSorting) {
            sortingOrder = canvas->SortingOrder;
        }
        // Nested groups multiply: 0.5 inside 0.5 gives 0.25. A group that ignores its parents
        // starts again from 1.
        for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
            if (group->Enabled()) {
                alpha = (group->IgnoreParentGroups ? 1.0f : alpha) * std::clamp(group->Alpha, 0.0f, 1.0f);
            }
        }
        if (alpha <= 0.0f) {
            return;
        }
        // The clip is narrowed before the node's own graphics are added, so a mask cuts them as
        // well as its children.
        if (const RectMask2D* mask = object.GetComponent<RectMask2D>(); mask && mask->Enabled()) {
            clip = clip ? clip->Intersect(rect) : rect;
        }
        // Taken once per node: its images, texts and joystick share the number and rely on the
        // order they are pushed in.
        const int drawOrder = Order++;
        // An image needs its own rectangle; one on a bare node would cover its whole parent (a half-built layout).
        const bool placed = isRoot || object.GetComponent<RectTransform>() != nullptr;
        const bool visible = placed && (!clip || (clip->Size().x > 0.0f && clip->Size().y > 0.0f));
        for (const Image* image : object.GetComponents<Image>()) {
            if (!visible || !image->Enabled()) {
                continue;
            }
            const SpriteLook& look = Recipes.Look(image->SpriteName());
            UiQuad quad;
            quad.Rect = rect;
            quad.Color = image->Color * look.Color;
            quad.Color.a *= alpha;
            quad.Shape = look.Shape;
            const glm::vec2 size = rect.Size();
            // The recipe gives the radius as a share of the shorter side: 0.25 on a 200 by 80
            // rectangle is 20 pixels.
            quad.CornerRadius = look.CornerRadius * std::min(size.x, size.y);
            quad.Type = image->Type;
            quad.FillMethod = image->FillMethod;
            quad.FillAmount = std::clamp(image->FillAmount, 0.0f, 1.0f);
            quad.FillOrigin = image->FillOrigin;
            quad.FillClockwise = image->FillClockwise;
            quad.Clip = clip;
            quad.SortingOrder = sortingOrder;
            quad.DrawOrder = drawOrder;
            if (quad.Color.a > 0.0f && size.x > 0.0f && size.y > 0.0f &&
                !(quad.Type == ImageType::Filled && quad.FillAmount <= 0.0f)) {
                Out.push_back(quad);
            }
        }
        for (const Text* text : object.GetComponents<Text>()) {
            if (!visible || !text->Enabled() || text->Value.empty()) {
                continue;
            }
            UiQuad quad = UiQuad::MakeText(text->Value, rect, static_cast<float>(text->FontSize) * childScale.y,
                                           text->Color, text->Alignment);
            quad.Font = text->Font;
            quad.Color.a *= alpha;
            quad.Clip = clip;
            quad.SortingOrder = sortingOrder;
            quad.DrawOrder = drawOrder;
            if (quad.Color.a > 0.0f && quad.FontPixels > 0.0f) {
                Out.push_back(std::move(quad));
            }
        }
        if (const VirtualJoystick* stick = object.GetComponent<VirtualJoystick>();
            visible && stick != nullptr && stick->Enabled() && stick->Handle == nullptr &&
            (stick->IsPressed() || !stick->Floating)) {
            const glm::vec2 centre = stick->IsPressed() ? stick->Center() : rect.Center();
            // With a HandleRange of 50 and a scale of 2 the ring has a radius of 100 pixels and
            // the knob 45; a Direction of (0.5, 0) moves the knob 50 pixels right.
            const float range = stick->HandleRange * childScale.y;
            const glm::vec2 knob = centre + stick->Direction() * range;
            // Ring first: both carry the same draw number, so only their place in the list keeps
            // the knob on top.
            for (auto [at, radius, color] :
                 {std::tuple{centre, range, kRingColor}, std::tuple{knob, range * kKnobShare, kKnobColor}}) {
                UiQuad quad = UiQuad::MakeShape(UIRect{at - glm::vec2(radius), at + glm::vec2(radius)}, color,
                                                SpriteShape::Circle);
                quad.Color.a *= alpha;
                quad.Clip = clip;
                quad.SortingOrder = sortingOrder;
                quad.DrawOrder = drawOrder;
                Out.push_back(quad);
            }
        }
        for (const Transform* child : object.GetTransform().Children()) {
            Visit(child->GetGameObject(), rect, childScale, sortingOrder, clip, alpha, false);
        }
    }
};

}  // namespace

UiQuad UiQuad::MakeText(std::string text, const UIRect& rect, float fontPixels, const glm::vec4& color,
                        TextAnchor alignment) {
    UiQuad quad;
    quad.Kind = UiQuadKind::Text;
    quad.Rect = rect;
    quad.Color = color;
    quad.Text = std::move(text);
    quad.FontPixels = fontPixels;
    quad.Alignment = alignment;
    return quad;
}

// Kind and Type keep their defaults, Image and Simple, so the shape is drawn whole, without a fill
// cut.
UiQuad UiQuad::MakeShape(const UIRect& rect, const glm::vec4& color, SpriteShape shape, float cornerRadius) {
    UiQuad quad;
    quad.Rect = rect;
    quad.Color = color;
    quad.Shape = shape;
    quad.CornerRadius = cornerRadius;
    return quad;
}

std::vector<UiQuad> UiDrawListBuilder::Build(const std::vector<GameObject*>& roots, SpriteRecipes& recipes) {
    std::vector<UiQuad> quads;
    Walk walk{recipes, quads};
    for (const GameObject* root : roots) {
        if (root != nullptr) {
            walk.Visit(*root, UIRect{}, glm::vec2(1.0f), 0, std::nullopt, 1.0f, true);
        }
    }
    // Has to be stable: the graphics of one node compare equal, and an unstable sort could put an
    // image over its own text.
    std::stable_sort(quads.begin(), quads.end(), [](const UiQuad& a, const UiQuad& b) {
        return a.SortingOrder != b.SortingOrder ? a.SortingOrder < b.SortingOrder : a.DrawOrder < b.DrawOrder;
    });
    return quads;
}

}  // namespace platform
