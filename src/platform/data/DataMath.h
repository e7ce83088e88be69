#pragma once

#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace platform {

// Plain values that table columns can hold besides numbers and texts. Vectors and quaternions are GLM's.
struct Rect {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;
    bool operator==(const Rect&) const = default;
};

// Colour with float components, normally 0..1.
struct Color {
    float R = 0;
    float G = 0;
    float B = 0;
    float A = 0;
    bool operator==(const Color&) const = default;
};

// Colour with byte components 0..255.
struct Color32 {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;
    bool operator==(const Color32&) const = default;
};

}  // namespace platform
