#pragma once

namespace platform {

// How a force or torque handed to a rigid body is applied.
enum class ForceMode {
    Force,           // mass-dependent, applied over the next step
    Impulse,         // mass-dependent, instant
    VelocityChange,  // ignores mass, instant
    Acceleration     // ignores mass, applied over the next step
};

}  // namespace platform
