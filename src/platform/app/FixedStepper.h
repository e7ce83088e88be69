#pragma once

namespace platform {

// Turns variable (scaled) frame times into a whole number of fixed steps; the remainder carries to the next frame.
class FixedStepper {
public:
    // [Limit: > 0] [Units: s]
    explicit FixedStepper(double stepSeconds = 0.02);

    double StepSeconds() const { return m_StepSeconds; }
    // Returns how many steps this frame owes. Non-positive or non-finite times owe none.
    int Advance(double frameSeconds);
    double Remainder() const { return m_Accumulated; }
    void Reset() { m_Accumulated = 0.0; }

private:
    double m_StepSeconds;
    double m_Accumulated = 0.0;
};

}  // namespace platform
