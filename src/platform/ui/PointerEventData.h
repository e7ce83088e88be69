#pragma once

#include <glm/glm.hpp>

namespace platform {

class GameObject;

// One pointer (finger or mouse button) as the UI sees it. Positions are screen pixels, origin bottom left.
struct PointerEventData {
    int PointerId = 0;  // 0 is the primary pointer (first finger, left mouse button)
    glm::vec2 Position{0.0f};
    glm::vec2 PressPosition{0.0f};
    glm::vec2 Delta{0.0f};
    bool Pressed = false;
    bool Dragging = false;
    GameObject* PointerPress = nullptr;  // what took the press
    GameObject* PointerDrag = nullptr;   // what receives the drag
    GameObject* PointerEnter = nullptr;  // the top-most object under the pointer
    GameObject* PointerCurrentRaycast = nullptr;
    // Screen pixels per reference pixel of the canvas the pointer is over (for widgets that move in layout units).
    float CanvasScale = 1.0f;

    bool IsPrimary() const { return PointerId == 0; }
};

}  // namespace platform
