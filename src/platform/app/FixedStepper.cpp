#include "platform/app/FixedStepper.h"

#include <cmath>

namespace platform {

namespace {
// Frame times arrive as floats (1/60 is not exact), so sixty of them may sum a hair below one second;
// without a tolerance a second at 60 fps would owe 49 steps instead of 50.
constexpr double kTolerance = 1e-6;
}  // namespace

FixedStepper::FixedStepper(double stepSeconds)
    : m_StepSeconds(std::isfinite(stepSeconds) && stepSeconds > 0.0 ? stepSeconds : 0.02) {}

int FixedStepper::Advance(double frameSeconds) {
    if (!std::isfinite(frameSeconds) || frameSeconds <= 0.0) {
        return 0;
    }
    m_Accumulated += frameSeconds;
    int steps = 0;
    while (m_Accumulated + kTolerance >= m_StepSeconds) {
        m_Accumulated -= m_StepSeconds;
        ++steps;
    }
    if (m_Accumulated < 0.0) {
        m_Accumulated = 0.0;
    }
    return steps;
}

}  // namespace platform
