#pragma once

#include <functional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/tween/Tween.h"

namespace platform {

template <typename T>
T TweenLerp(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}
template <>
inline glm::quat TweenLerp(const glm::quat& a, const glm::quat& b, float t) {
    return glm::slerp(a, b, t);
}

// Drives any value through a getter and a setter: positions, scales, alphas, fills, plain numbers.
template <typename T>
class ValueTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter getter, Setter setter, T endValue, float duration)
        : Tween(duration), m_Getter(std::move(getter)), m_Setter(std::move(setter)), m_End(endValue) {}

    // Starts from this value instead of the one read when the delay is over.
    ValueTween& From(T start) {
        m_Start = start;
        m_HasStart = true;
        return *this;
    }
    const T& EndValue() const { return m_End; }

protected:
    void OnBegin() override {
        if (!m_HasStart && m_Getter) {
            m_Start = m_Getter();
        }
        m_HasStart = true;
    }
    void Apply(float progress, int pass) override {
        T base = m_Start;
        T end = m_End;
        if (LoopKind() == LoopType::Incremental && pass > 0) {
            T step = m_End - m_Start;
            base = m_Start + step * static_cast<float>(pass);
            end = base + step;
        }
        if (m_Setter) {
            m_Setter(TweenLerp(base, end, progress));
        }
    }

private:
    Getter m_Getter;
    Setter m_Setter;
    T m_Start{};
    T m_End;
    bool m_HasStart = false;
};

// Incremental loops make no sense for rotations; a quaternion tween uses restart or yoyo only.
template <>
inline void ValueTween<glm::quat>::Apply(float progress, int) {
    if (m_Setter) {
        m_Setter(TweenLerp(m_Start, m_End, progress));
    }
}

}  // namespace platform
