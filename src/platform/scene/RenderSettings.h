#pragma once

#include <glm/glm.hpp>

namespace platform {

// The lighting environment of what is on screen: one directional light, a three-colour ambient (sky above,
// equator at the horizon, ground below) and exponential fog. Themes replace it; the defaults are a neutral day.
struct RenderSettings {
    glm::vec3 AmbientSkyColor{0.62f, 0.66f, 0.72f};
    glm::vec3 AmbientEquatorColor{0.50f, 0.50f, 0.50f};
    glm::vec3 AmbientGroundColor{0.32f, 0.30f, 0.28f};
    // Direction the light travels (towards the ground), normalised by the renderer.
    glm::vec3 LightDirection{-0.35f, -0.85f, 0.40f};
    glm::vec3 LightColor{1.0f, 0.96f, 0.90f};
    float LightIntensity = 0.55f;  // [Limit: >= 0]
    bool Fog = true;
    glm::vec3 FogColor{0.70f, 0.80f, 0.90f};
    // fog factor = exp(-density * distance) [Units: 1/m] [Limit: >= 0]
    float FogDensity = 0.006f;
};

}  // namespace platform
