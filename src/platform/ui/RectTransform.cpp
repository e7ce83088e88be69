/*
 * Computes the screen rectangle of a UI node from its anchors, pivot, offset and size. Compute
 * recurses up the RectTransform parents to a root canvas, which supplies the screen rectangle and
 * scale, then applies ComputeRect on the way back down. Parent and canvas lookups are cached per
 * node, while the rectangles are recalculated on each call.
 */
#include "platform/ui/RectTransform.h"

#include "platform/assets/AssetNode.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"

namespace platform {

void RectTransform::Apply(const RectData& data) {
    AnchorMin = data.AnchorMin;
    AnchorMax = data.AnchorMax;
    Pivot = data.Pivot;
    AnchoredPosition = data.AnchoredPosition;
    SizeDelta = data.SizeDelta;
}

void RectTransform::StretchToParent() {
    AnchorMin = glm::vec2(0.0f);
    AnchorMax = glm::vec2(1.0f);
    AnchoredPosition = glm::vec2(0.0f);
    SizeDelta = glm::vec2(0.0f);
}

const RectTransform::Links& RectTransform::CurrentLinks() const {
    const Scene* scene = GetGameObject().GetScene();
    // The links hold while the scene and its structure version are unchanged. Outside a scene
    // there is no version to compare, so they are looked up on each call.
    if (scene != nullptr && scene == m_Links.Owner && scene->StructureVersion() == m_Links.Version) {
        return m_Links;
    }
    const Canvas* canvas = GetGameObject().GetComponent<Canvas>();
    const Transform* parent = GetTransform().Parent();
    // Set only when this very object holds the root canvas, which is where Compute stops climbing.
    m_Links.RootCanvas = canvas != nullptr && canvas->IsRootCanvas() ? canvas : nullptr;
    m_Links.Parent = parent != nullptr ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr;
    Canvas* nearest = GetGameObject().GetComponentInParent<Canvas>(true);
    m_Links.TopCanvas = nearest != nullptr ? nearest->RootCanvas() : nullptr;
    m_Links.Owner = scene;
    m_Links.Version = scene != nullptr ? scene->StructureVersion() : 0;
    return m_Links;
}

RectTransform* RectTransform::ParentRect() const {
    return CurrentLinks().Parent;
}

const Canvas* RectTransform::TopCanvas() const {
    return CurrentLinks().TopCanvas;
}

// Anchors are fractions of the parent in screen pixels, while offset and SizeDelta are in layout
// units and need parentScale. For a parent from 0 to 1000, scale 2, anchors and pivot 0.5, offset
// 10 and SizeDelta 100, the size is 200, the pivot point 520 and the rectangle 420 to 620.
UIRect RectTransform::ComputeRect(const UIRect& parentRect, const glm::vec2& parentScale, glm::vec2& childScale) const {
    const glm::vec2 parentSize = parentRect.Size();
    const glm::vec2 anchorMin = parentRect.Min + parentSize * AnchorMin;
    const glm::vec2 anchorMax = parentRect.Min + parentSize * AnchorMax;
    const glm::vec2 localScale(GetTransform().LocalScale());
    const glm::vec2 size = ((anchorMax - anchorMin) + SizeDelta * parentScale) * localScale;
    // The Transform's local position adds to the anchored position, so transform tweens move UI nodes too.
    const glm::vec2 offset = AnchoredPosition + glm::vec2(GetTransform().LocalPosition());
    const glm::vec2 pivotPoint = anchorMin + (anchorMax - anchorMin) * Pivot + offset * parentScale;
    childScale = parentScale * localScale;
    UIRect rect;
    // Placing the scaled size around the pivot point makes LocalScale grow or shrink the node
    // about its pivot.
    rect.Min = pivotPoint - size * Pivot;
    rect.Max = rect.Min + size;
    return rect;
}

void RectTransform::Compute(UIRect& rect, glm::vec2& childScale) const {
    const Links& links = CurrentLinks();
    // The canvas decides the rectangle here, so this node's own anchors and size have no effect.
    if (const Canvas* canvas = links.RootCanvas) {
        rect = canvas->PixelRect();
        childScale = glm::vec2(canvas->ScaleFactor);
        return;
    }
    UIRect parentRect;
    glm::vec2 parentScale(1.0f);
    if (const RectTransform* parent = links.Parent) {
        parent->Compute(parentRect, parentScale);
    }
    rect = ComputeRect(parentRect, parentScale, childScale);
}

UIRect RectTransform::WorldRect() const {
    UIRect rect;
    glm::vec2 scale;
    Compute(rect, scale);
    return rect;
}

glm::vec2 RectTransform::ChildScale() const {
    UIRect rect;
    glm::vec2 scale;
    Compute(rect, scale);
    return scale;
}

glm::vec2 RectTransform::RectSize() const {
    UIRect rect;
    glm::vec2 scale;
    Compute(rect, scale);
    glm::vec2 parentScale(1.0f);
    if (const RectTransform* parent = ParentRect()) {
        parentScale = parent->ChildScale();
    }
    // Converts screen pixels back to the parent's layout units: 200 pixels at parent scale 2 give
    // 100. The small floor prevents division by zero when a parent is scaled to 0.
    return rect.Size() / glm::max(parentScale, glm::vec2(1e-6f));
}

bool RectTransform::ReadFields(ComponentFields& fields) {
    fields.Read("anchorMin", AnchorMin);
    fields.Read("anchorMax", AnchorMax);
    fields.Read("pivot", Pivot);
    fields.Read("anchoredPosition", AnchoredPosition);
    fields.Read("sizeDelta", SizeDelta);
    return fields.Errors().empty();
}

}  // namespace platform
