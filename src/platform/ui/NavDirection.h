#pragma once

namespace platform {

// A step of keyboard or gamepad focus between buttons, in screen terms (Up is towards the top of the window).
enum class NavDirection { Up, Down, Left, Right };

}  // namespace platform
