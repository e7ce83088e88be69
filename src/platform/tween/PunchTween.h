#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "platform/tween/Tween.h"

namespace platform {

// Kicks a vector towards `punch` and springs back, `vibrato` swings over the duration, ending exactly where it began.
// Elasticity 0 never swings past the start; 1 swings back as far as forward.
class PunchTween : public Tween {
public:
    PunchTween(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter, glm::vec3 punch,
               float duration, int vibrato, float elasticity);

protected:
    void OnBegin() override;
    void Apply(float progress, int pass) override;
    void ApplyRaw(float position, int pass) override;

private:
    std::function<glm::vec3()> m_Getter;
    std::function<void(const glm::vec3&)> m_Setter;
    glm::vec3 m_Punch;
    int m_Vibrato;
    float m_Elasticity;
    glm::vec3 m_Base{0.0f};
};

// Random jolts of decreasing strength around the start value, drawn from the cosmetic stream.
class ShakeTween : public Tween {
public:
    ShakeTween(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter, glm::vec3 strength,
               float duration, int vibrato, float randomness);

protected:
    void OnBegin() override;
    void Apply(float progress, int pass) override;
    void ApplyRaw(float position, int pass) override;

private:
    std::function<glm::vec3()> m_Getter;
    std::function<void(const glm::vec3&)> m_Setter;
    glm::vec3 m_Strength;
    int m_Vibrato;
    float m_Randomness;
    glm::vec3 m_Base{0.0f};
    glm::vec3 m_Direction{1.0f, 0.0f, 0.0f};
    int m_Segment = -1;
};

}  // namespace platform
