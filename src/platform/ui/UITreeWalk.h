#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/UIRect.h"

namespace platform {

class GameObject;

// One UI node as the walk found it: where it lands on screen and what the canvases and canvas groups above it
// make of it.
struct UITreeNode {
    GameObject* Object = nullptr;
    UIRect Rect;
    std::optional<UIRect> Clip;  // the masks above it (and its own), intersected
    glm::vec2 ChildScale{1.0f};  // screen pixels per reference pixel for its contents
    int SortingOrder = 0;
    int HierarchyOrder = 0;  // parents first, later siblings after
    float Alpha = 1.0f;      // product of the canvas groups above, [0, 1]
    bool BlocksRaycasts = true;
    bool Interactable = true;
    // Has a rectangle of its own and is not clipped away entirely: only such nodes are drawn or hit.
    bool Placed = false;
    // Placed, blocking raycasts and holding an enabled raycast-target graphic.
    bool RaycastTarget = false;

    bool Contains(const glm::vec2& point) const { return Rect.Contains(point) && (!Clip || Clip->Contains(point)); }
};

// One pass over the UI tree that both the renderer and the pointer router read, so that what is drawn on top is
// what takes the click. Nodes come in drawing order: by canvas sorting order (a nested canvas with OverrideSorting
// sorts its subtree by its own order, other nested canvases sort with their parent), then hierarchy order.
// Inactive subtrees and world-space canvases (drawn and tapped in the 3D view) are left out. A canvas group's alpha
// changes only how a node is drawn; an invisible node that blocks raycasts still takes the pointer.
class UITreeWalk {
public:
    UITreeWalk() = default;
    // Roots are root canvases (or objects holding them), in the order their canvases were added; null ones are
    // skipped.
    explicit UITreeWalk(const std::vector<GameObject*>& roots);
    // The hit-test order points into the node list.
    UITreeWalk(const UITreeWalk&) = delete;
    UITreeWalk& operator=(const UITreeWalk&) = delete;
    UITreeWalk(UITreeWalk&&) = default;
    UITreeWalk& operator=(UITreeWalk&&) = default;

    // Walks the roots again, keeping the lists' storage (the pointer router walks on every pointer event).
    void Rebuild(const std::vector<GameObject*>& roots);

    // Every active node, bottom-most first.
    const std::vector<UITreeNode>& DrawOrder() const { return m_Nodes; }
    // The raycast targets, top-most first.
    const std::vector<const UITreeNode*>& HitTestOrder() const { return m_HitOrder; }
    // The raycast targets under the point, top-most first.
    std::vector<const UITreeNode*> HitTest(const glm::vec2& point) const;
    // Whether the object is an active node of this walk.
    bool Visited(const GameObject* object) const;

private:
    struct Inherited;
    void Visit(GameObject& object, const Inherited& from, bool isRoot);

    std::vector<UITreeNode> m_Nodes;
    std::vector<const UITreeNode*> m_HitOrder;
    std::vector<const GameObject*> m_Visited;  // sorted
};

}  // namespace platform
