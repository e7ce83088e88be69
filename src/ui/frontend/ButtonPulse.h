#pragma once

#include "platform/tween/Sequence.h"

namespace platform {
class Transform;
}

namespace arena {

// The endless breathing of a result form's main button: down to 0.9 and back to 1 over 0.8 s each. Built on the
// first start, restarted on later ones, paused when the form closes.
class ButtonPulse {
public:
    static constexpr float PulseScale = 0.9f;
    static constexpr float PulseTime = 0.8f;  // [Units: s] each way

    void Start(platform::Transform& button);
    void Pause();
    const platform::SequencePtr& Sequence() const { return m_Sequence; }

private:
    platform::SequencePtr m_Sequence;
};

}  // namespace arena
