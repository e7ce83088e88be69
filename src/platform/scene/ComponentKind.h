#pragma once

#include <cstddef>

namespace platform {

// What a system looks for among a scene's components. The scene keeps one list per kind, so a system reads its
// own components without sifting everyone else's. A component declares its kind once, when it is made.
enum class ComponentKind : unsigned char {
    Other,
    Physics,  // colliders and rigid bodies: together they make one object of the physics world
    Animator,
    NavAgent,
    NavObstacle,
    Camera,
};
inline constexpr std::size_t ComponentKindCount = 6;

}  // namespace platform
