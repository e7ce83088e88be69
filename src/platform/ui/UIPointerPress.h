#pragma once

#include <string_view>

#include <glm/glm.hpp>

namespace platform {

class GameObject;
class PointerRouter;

// Presses UI objects the way a finger does: a pointer down and up at the object's centre through the router the
// window feeds, so whatever lies on top there takes the press. Tests and the headless pilot share it.
class UIPointerPress {
public:
    // Why an object can or cannot be pressed now, in the order the checks run.
    enum class Check {
        Pressable,
        Inactive,   // not active in the hierarchy, or no enabled pointer handler, or not interactable
        Invisible,  // faded below VisibleAlpha
        NoRect,     // nothing to aim at
        Covered,    // another object takes the pointer at its centre
    };

    // Below this the canvas groups above an object fade it too far for a player to see it.
    static constexpr float VisibleAlpha = 0.5f;  // [Limit: 0..1]

    // The active object of that name at or below `root` (depth first); null when none is shown. "Outer/Inner" finds
    // Inner under the first shown Outer.
    static GameObject* FindActive(GameObject& root, std::string_view name);
    // Whether the router's top-most target at `at` is the object or one of its children.
    static bool IsOnTopAt(const PointerRouter& router, const GameObject& object, const glm::vec2& at);
    // The full check a player's eye makes: active, visible, and on top at its centre.
    static Check CheckPressable(const PointerRouter& router, const GameObject& object);
    static const char* CheckName(Check check);
    // Where a press aims; false when the object has no rect.
    static bool Centre(const GameObject& object, glm::vec2& at);
    // Pointer 0 down and up at `at`: a click on whatever is on top there.
    static void PressAt(PointerRouter& router, const glm::vec2& at);
};

}  // namespace platform
