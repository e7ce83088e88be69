#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {

struct AnimatorState {
    std::string Name;
    float Length = 1.0f;  // [Units: s] [Limit: > 0]
    bool Loop = true;
};

// Named animation states with cross-fades. It keeps time and the current state; the renderer poses the model.
class Animator : public Component {
public:
    Animator() : Component(ComponentKind::Animator) {}

    std::vector<AnimatorState> States;
    std::string DefaultState;
    float Speed = 1.0f;  // playback rate [Limit: >= 0]

    bool HasState(std::string_view name) const { return FindState(name) != nullptr; }
    // Unknown states are refused with a warning and leave the animator as it was.
    bool Play(std::string_view name, float normalizedTime = 0.0f);
    bool CrossFade(std::string_view name, float transitionSeconds, float normalizedTime = 0.0f);

    const std::string& CurrentState() const { return m_Current; }
    // Time in the current state over its length; passes 1 and keeps counting for a looping state.
    float NormalizedTime() const { return m_NormalizedTime; }
    bool IsInTransition() const { return m_TransitionLeft > 0.0f; }
    const std::string& PreviousState() const { return m_Previous; }
    // The running cross-fade as requested and what is left of it, in scaled seconds; both 0 after Play.
    float TransitionDuration() const { return m_TransitionDuration; }
    float TransitionLeft() const { return m_TransitionLeft; }
    // Rises with every accepted Play or CrossFade, so a pose system sees a state restarted over itself.
    std::uint32_t PlayCount() const { return m_PlayCount; }
    // Advances by elapsed seconds times Speed. Called by the scene every frame; public so owners may drive it.
    void Advance(float elapseSeconds);

    bool ReadFields(ComponentFields& fields) override;

protected:
    void Awake() override;
    void Update(float elapseSeconds) override { Advance(elapseSeconds); }

private:
    const AnimatorState* FindState(std::string_view name) const;

    std::string m_Current;
    std::string m_Previous;
    float m_NormalizedTime = 0.0f;
    float m_TransitionLeft = 0.0f;
    float m_TransitionDuration = 0.0f;
    std::uint32_t m_PlayCount = 0;
};

}  // namespace platform
