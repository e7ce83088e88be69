#pragma once

#include <string>

#include <glm/vec3.hpp>

namespace arena {

// One camera view preset of the rig.
struct CameraViewPortSettingSo {
    std::string portName;
    // Yaw of the rig. [Units: degrees]
    float rotate = 0.0f;
    // Pitch of the arm. [Units: degrees]
    float evel = 0.0f;
    // Camera point relative to the arm. [Units: wu]
    glm::vec3 offset{0.0f, 0.0f, 0.0f};
    // Smoothing per physics step. [Limit: 0..1]
    float rotateT = 0.05f;
    float offsetT = 0.05f;
};

}  // namespace arena
