/*
 * Turns elapsed time into passes and progress. Advance adds frame time and calls Goto, which finds
 * the pass and the position in it; ApplyRaw then eases that for Apply. Complete and Advance both
 * end in FinishIfDone, and a killed tween cannot be played or restarted.
 */
#include "platform/tween/Tween.h"

#include <cmath>

namespace platform {

void Tween::Play() {
    if (!m_Killed) {
        m_Playing = true;
    }
}

void Tween::Restart() {
    if (m_Killed) {
        return;
    }
    m_Elapsed = 0.0f;
    m_Completed = false;
    m_LastPass = 0;
    m_FinalStepFired = false;
    m_Playing = true;
    // m_Began stays set, so the start values captured earlier are used again and OnStart does not
    // fire twice.
    if (m_Began) {
        Goto(0.0f);
    }
}

void Tween::Complete() {
    if (m_Killed || m_Completed) {
        return;
    }
    float end = FullDuration();
    if (end < 0) {
        end = m_Delay + m_Duration * static_cast<float>(m_LastPass + 1);
    }
    m_Elapsed = end;
    Goto(end);
    FinishIfDone(true);
}

void Tween::Kill(bool complete) {
    if (m_Killed) {
        return;
    }
    if (complete) {
        Complete();
    }
    // Set before OnKill runs, so a Kill from inside that callback returns at once.
    m_Killed = true;
    m_Playing = false;
    if (m_OnKill) {
        auto fn = std::move(m_OnKill);
        fn();
    }
}

bool Tween::Advance(float dt) {
    if (!IsPlaying()) {
        return false;
    }
    m_Elapsed += dt;
    Goto(m_Elapsed);
    // Waits for m_Began, so nothing is reported during the delay.
    if (m_OnUpdate && m_Began && !m_Killed) {
        m_OnUpdate();
    }
    float full = FullDuration();
    bool reachedEnd = full >= 0 && m_Elapsed >= full;
    FinishIfDone(reachedEnd);
    return m_Completed;
}

void Tween::FinishIfDone(bool reachedEnd) {
    if (!reachedEnd || m_Completed || m_Killed) {
        return;
    }
    // Set before the callback so that OnComplete may call Restart, which clears it; Advance then
    // returns false and the manager does not auto-kill the tween.
    m_Completed = true;
    m_Playing = false;
    if (m_OnComplete) {
        m_OnComplete();
    }
}

void Tween::Goto(float elapsed) {
    float active = elapsed - m_Delay;
    if (active < 0.0f) {
        return;
    }
    if (!m_Began) {
        m_Began = true;
        OnBegin();
        if (m_OnStart) {
            m_OnStart();
        }
    }
    int pass = 0;
    float position = 0.0f;
    if (m_Duration <= 0.0f) {
        pass = m_Loops > 0 ? m_Loops - 1 : 0;
        position = 0.0f;
    } else {
        // With duration 2 and 3 loops, 5 s is pass 2 at position 1, while 6 s would be pass 3 and
        // is held at the end of pass 2.
        pass = static_cast<int>(std::floor(active / m_Duration));
        position = active - static_cast<float>(pass) * m_Duration;
        if (m_Loops > 0 && pass >= m_Loops) {
            pass = m_Loops - 1;
            position = m_Duration;
        }
    }
    while (m_LastPass < pass) {
        // Finish the pass we leave so nothing stops short of its end value.
        ApplyRaw(m_Duration, m_LastPass);
        ++m_LastPass;
        if (m_OnStepComplete) {
            m_OnStepComplete();
        }
    }
    // Time went back, as after a restart or in a looping sequence; no step callbacks fire for
    // this.
    if (pass < m_LastPass) {
        m_LastPass = pass;
    }
    ApplyRaw(position, pass);
    // No later pass reports the last one as left, so it is reported here, and only once although a
    // sequence may keep calling Goto at the end.
    bool lastPassDone = m_Loops > 0 && pass == m_Loops - 1 && position >= m_Duration;
    if (lastPassDone && !m_FinalStepFired) {
        m_FinalStepFired = true;
        if (m_OnStepComplete) {
            m_OnStepComplete();
        }
    }
}

void Tween::ApplyRaw(float position, int pass) {
    float t = m_Duration <= 0.0f ? 1.0f : position / m_Duration;
    // Mirrored before easing: 0.25 on an odd pass is eased as 0.75.
    if (m_LoopType == LoopType::Yoyo && (pass % 2) == 1) {
        t = 1.0f - t;
    }
    Apply(Evaluate(m_Ease, t), pass);
}

}  // namespace platform
