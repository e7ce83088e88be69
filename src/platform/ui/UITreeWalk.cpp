/*
 * Flattens the active UI hierarchy into one list in drawing order and derives the hit-test list
 * from it. Rebuild visits each root; Visit copies the state inherited from the parent, applies the
 * object's own components, appends a node and hands the result to the children. Sorting must be
 * finished before the hit list is built, because that list holds pointers into the node list.
 */
#include "platform/ui/UITreeWalk.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

namespace platform {

// What a parent passes down. Each Visit changes its own copy, so one sibling's canvas group or
// mask never affects the next sibling.
struct UITreeWalk::Inherited {
    UIRect Rect;
    glm::vec2 Scale{1.0f};
    int SortingOrder = 0;
    std::optional<UIRect> Clip;
    float Alpha = 1.0f;
    bool BlocksRaycasts = true;
    bool Interactable = true;
};

UITreeWalk::UITreeWalk(const std::vector<GameObject*>& roots) {
    Rebuild(roots);
}

// Pointers taken from DrawOrder, HitTestOrder or HitTest before this call must not be used after
// it.
void UITreeWalk::Rebuild(const std::vector<GameObject*>& roots) {
    m_Nodes.clear();
    m_HitOrder.clear();
    m_Visited.clear();
    for (GameObject* root : roots) {
        if (root != nullptr) {
            Visit(*root, Inherited{}, true);
        }
    }
    // Nodes were appended in hierarchy order, so a stable sort by canvas order alone gives drawing order.
    const auto byCanvasOrder = [](const UITreeNode& a, const UITreeNode& b) { return a.SortingOrder < b.SortingOrder; };
    // Stability keeps hierarchy order within one canvas order: orders 0, 5, 0 become 0, 0, 5 with
    // the two zeros still in visiting order.
    if (!std::is_sorted(m_Nodes.begin(), m_Nodes.end(), byCanvasOrder)) {
        std::stable_sort(m_Nodes.begin(), m_Nodes.end(), byCanvasOrder);
    }
    for (auto it = m_Nodes.rbegin(); it != m_Nodes.rend(); ++it) {
        if (it->RaycastTarget) {
            m_HitOrder.push_back(&*it);
        }
    }
    // Visited searches this list by halves and needs it sorted by address. HierarchyOrder was
    // taken from its size during the walk, so the sort does not disturb it.
    std::sort(m_Visited.begin(), m_Visited.end());
}

void UITreeWalk::Visit(GameObject& object, const Inherited& from, bool isRoot) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    const Canvas* canvas = object.GetComponent<Canvas>();
    if (canvas != nullptr && canvas->Enabled() && canvas->RenderMode == RenderMode::WorldSpace) {
        return;
    }
    m_Visited.push_back(&object);
    Inherited here = from;
    const RectTransform* rectTransform = object.GetComponent<RectTransform>();
    // A root canvas supplies the screen rectangle and scale; a nested one is laid out by its
    // RectTransform. With neither, the parent's rectangle and scale carry on.
    if (isRoot && canvas != nullptr) {
        here.Rect = canvas->PixelRect();
        here.Scale = glm::vec2(canvas->ScaleFactor);
        here.SortingOrder = canvas->SortingOrder;
    } else if (rectTransform != nullptr) {
        here.Rect = rectTransform->ComputeRect(from.Rect, from.Scale, here.Scale);
    }
    if (canvas != nullptr && canvas->Enabled() && canvas->OverrideSorting) {
        here.SortingOrder = canvas->SortingOrder;
    }
    // One pass over the components, without the lists GetComponents would allocate for every node of every walk.
    bool hasTargetGraphic = false;
    for (const auto& component : object.Components()) {
        if (!component->Enabled()) {
            continue;
        }
        if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
            const bool fresh = group->IgnoreParentGroups;
            // With 0.5 inherited and a group alpha of 0.8 the result is 0.4, or 0.8 when the group
            // ignores its parents.
            here.Alpha = (fresh ? 1.0f : here.Alpha) * std::clamp(group->Alpha, 0.0f, 1.0f);
            here.BlocksRaycasts = (fresh || here.BlocksRaycasts) && group->BlocksRaycasts;
            here.Interactable = (fresh || here.Interactable) && group->Interactable;
        } else if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) {
            hasTargetGraphic = hasTargetGraphic || graphic->RaycastTarget;
        }
    }
    if (const RectMask2D* mask = object.GetComponent<RectMask2D>(); mask != nullptr && mask->Enabled()) {
        // The mask's own rectangle joins the clip before the node is stored, so it clips the
        // object itself as well as its children.
        here.Clip = here.Clip ? here.Clip->Intersect(here.Rect) : here.Rect;
    }

    UITreeNode node;
    node.Object = &object;
    node.Rect = here.Rect;
    node.Clip = here.Clip;
    node.ChildScale = here.Scale;
    node.SortingOrder = here.SortingOrder;
    node.HierarchyOrder = static_cast<int>(m_Visited.size()) - 1;
    node.Alpha = here.Alpha;
    node.BlocksRaycasts = here.BlocksRaycasts;
    node.Interactable = here.Interactable;
    // A graphic on a bare node would cover its whole parent (a half-built layout): neither drawn nor hit.
    const bool clippedAway = here.Clip && (here.Clip->Size().x <= 0.0f || here.Clip->Size().y <= 0.0f);
    // Intersect collapses rectangles that do not overlap to zero size, which the test above
    // catches.
    node.Placed = (isRoot || rectTransform != nullptr) && !clippedAway;
    node.RaycastTarget = node.Placed && node.BlocksRaycasts && hasTargetGraphic;
    // Unplaced nodes are stored too, and their children are still visited.
    m_Nodes.push_back(node);

    for (const Transform* child : object.GetTransform().Children()) {
        Visit(child->GetGameObject(), here, false);
    }
}

std::vector<const UITreeNode*> UITreeWalk::HitTest(const glm::vec2& point) const {
    std::vector<const UITreeNode*> hits;
    for (const UITreeNode* node : m_HitOrder) {
        if (node->Contains(point)) {
            hits.push_back(node);
        }
    }
    return hits;
}

bool UITreeWalk::Visited(const GameObject* object) const {
    return object != nullptr && std::binary_search(m_Visited.begin(), m_Visited.end(), object);
}

}  // namespace platform
