/*
 * Two tweens that move a vector around the value read at OnBegin and put exactly that value back
 * at the end. In both, ApplyRaw turns a position into a linear fraction from 0 to 1 and passes it
 * to Apply, which computes an offset that fades with 1 - t and hands the sum to the setter.
 */
#include "platform/tween/PunchTween.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Random.h"

namespace platform {

namespace {
constexpr float kPi = 3.14159265358979f;
}

PunchTween::PunchTween(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter, glm::vec3 punch,
                       float duration, int vibrato, float elasticity)
    : Tween(duration),
      m_Getter(std::move(getter)),
      m_Setter(std::move(setter)),
      m_Punch(punch),
      m_Vibrato(std::max(1, vibrato)),
      m_Elasticity(std::clamp(elasticity, 0.0f, 1.0f)) {}

void PunchTween::OnBegin() {
    m_Base = m_Getter ? m_Getter() : glm::vec3(0.0f);
}

void PunchTween::ApplyRaw(float position, int pass) {
    // A duration of zero counts as finished, which avoids the division and sets the base value.
    float t = Duration() <= 0.0f ? 1.0f : std::clamp(position / Duration(), 0.0f, 1.0f);
    Apply(t, pass);
}

void PunchTween::Apply(float t, int) {
    if (!m_Setter) {
        return;
    }
    if (t >= 1.0f) {
        m_Setter(m_Base);
        return;
    }
    // Each swing is half a sine period. With vibrato 4 and elasticity 0.5, t = 0.125 gives 0.875
    // of the punch and t = 0.375 gives -1 * 0.5 * 0.625, about -0.31.
    float swing = std::sin(t * static_cast<float>(m_Vibrato) * kPi);
    if (swing < 0.0f) {
        swing *= m_Elasticity;
    }
    m_Setter(m_Base + m_Punch * ((1.0f - t) * swing));
}

ShakeTween::ShakeTween(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                       glm::vec3 strength, float duration, int vibrato, float randomness)
    : Tween(duration),
      m_Getter(std::move(getter)),
      m_Setter(std::move(setter)),
      m_Strength(strength),
      m_Vibrato(std::max(1, vibrato)),
      m_Randomness(std::clamp(randomness, 0.0f, 180.0f)) {}

void ShakeTween::OnBegin() {
    m_Base = m_Getter ? m_Getter() : glm::vec3(0.0f);
    // No real segment is -1, so the first Apply draws a new direction.
    m_Segment = -1;
}

void ShakeTween::ApplyRaw(float position, int pass) {
    float t = Duration() <= 0.0f ? 1.0f : std::clamp(position / Duration(), 0.0f, 1.0f);
    Apply(t, pass);
}

void ShakeTween::Apply(float t, int) {
    if (!m_Setter) {
        return;
    }
    if (t >= 1.0f) {
        m_Setter(m_Base);
        return;
    }
    // With vibrato 10, t = 0.37 falls in segment 3; the direction holds until t reaches 0.4.
    int segment = static_cast<int>(t * static_cast<float>(m_Vibrato));
    if (segment != m_Segment) {
        m_Segment = segment;
        // Each jolt turns roughly away from the last one, by at most `randomness` degrees off the opposite side.
        Random& random = Random::Cosmetic();
        float yaw = (180.0f + random.Range(-m_Randomness, m_Randomness)) * kPi / 180.0f;
        float pitch = random.Range(-m_Randomness, m_Randomness) * 0.5f * kPi / 180.0f;
        glm::vec3 d = -m_Direction;
        float c = std::cos(yaw - kPi), s = std::sin(yaw - kPi);
        d = glm::vec3(d.x * c - d.z * s, d.y * std::cos(pitch) + std::sin(pitch), d.x * s + d.z * c);
        float len = glm::length(d);
        // A vector too short to normalise is replaced by the x axis.
        m_Direction = len > 1e-5f ? d / len : glm::vec3(1.0f, 0.0f, 0.0f);
    }
    float fade = 1.0f - t;
    m_Setter(m_Base + m_Direction * m_Strength * fade);
}

}  // namespace platform
