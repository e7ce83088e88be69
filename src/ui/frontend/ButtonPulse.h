#pragma once

#include "platform/tween/Sequence.h"

namespace platform {
class Transform;
}

namespace arena {

// The endless breathing of a result form's main button: down to 0.9 and back over 0.8 s each way. Built on the
// first start and restarted on later ones, so a reopened form pulses from the full size again.
class ButtonPulse {
public:
    static constexpr float PulseScale = 0.9f;
    static constexpr float HalfTime = 0.8f;  // [Units: s]

    // A scale tween of the transform towards a uniform scale, for building pulses.
    static platform::TweenPtr ScaleTo(platform::Transform& target, float scale, float duration);

    void Start(platform::Transform& button);
    void Pause();
    const platform::SequencePtr& Sequence() const { return m_Sequence; }

private:
    platform::SequencePtr m_Sequence;
    platform::Transform* m_Target = nullptr;
};

}  // namespace arena
