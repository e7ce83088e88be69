#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/ui/UIRect.h"

namespace platform {

class Canvas;
class Scene;
struct RectData;

// Placement of a UI node inside its parent's rectangle. Offsets are in reference pixels; the root canvas's scale
// factor turns them into screen pixels. The Transform's local position (x, y) is an extra offset in reference
// pixels on top of the anchored position. The local scale of the object's Transform scales the rectangle around
// its pivot and everything below it.
class RectTransform : public Component {
public:
    glm::vec2 AnchorMin{0.5f};
    glm::vec2 AnchorMax{0.5f};
    glm::vec2 Pivot{0.5f};
    glm::vec2 AnchoredPosition{0.0f};  // [Units: reference pixels]
    glm::vec2 SizeDelta{100.0f};       // [Units: reference pixels]

    void Apply(const RectData& data);
    // Stretched over the parent: anchors 0..1, no offset, no extra size.
    void StretchToParent();

    RectTransform* ParentRect() const;
    // The root canvas of the nearest canvas at or above this node (inactive ones count), or nullptr.
    const Canvas* TopCanvas() const;
    // Screen rectangle, computed from the parent chain on each call.
    UIRect WorldRect() const;
    // Reference-pixel size of the rectangle (its size in the parent's units).
    glm::vec2 RectSize() const;
    // Screen pixels per reference pixel for this node's children.
    glm::vec2 ChildScale() const;
    // Both of the above from one walk of the parent chain.
    void Compute(UIRect& rect, glm::vec2& childScale) const;

    // The rectangle of a node given its parent's screen rectangle and the parent's child scale; childScale
    // receives the scale this node hands to its own children.
    UIRect ComputeRect(const UIRect& parentRect, const glm::vec2& parentScale, glm::vec2& childScale) const;

    bool ReadFields(ComponentFields& fields) override;

private:
    // Who this node measures against: found by searching components and parents, which the HUD does for its
    // roots every frame, so kept until the scene's structure changes (adding a canvas or reparenting does).
    struct Links {
        const Scene* Owner = nullptr;
        std::uint64_t Version = 0;
        const Canvas* RootCanvas = nullptr;  // its own canvas, when that is a root canvas
        RectTransform* Parent = nullptr;
        const Canvas* TopCanvas = nullptr;
    };
    const Links& CurrentLinks() const;

    mutable Links m_Links;
};

}  // namespace platform
