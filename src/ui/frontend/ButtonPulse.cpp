/*
 * Runs an endless two-step scale loop on a button, keeping one sequence for reuse. Start restarts
 * that sequence while it is active and builds it otherwise.
 */
#include "ui/frontend/ButtonPulse.h"

#include <memory>

#include "entry/GameEntry.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"

namespace arena {

void ButtonPulse::Start(platform::Transform& button) {
    // A sequence killed with its target (a sweep of every tween) cannot restart; it is built again.
    if (m_Sequence != nullptr && m_Sequence->IsActive()) {
        // The tweens keep the node they were built with, so the argument is ignored here: use one
        // ButtonPulse per button.
        m_Sequence->Restart();
        return;
    }
    platform::Transform* node = &button;
    using ScaleTween = platform::ValueTween<glm::vec3>;
    auto scale = [node](float from, float to) {
        auto tween = std::make_shared<ScaleTween>([node] { return node->LocalScale(); },
                                                  [node](const glm::vec3& value) { node->SetLocalScale(value); },
                                                  glm::vec3(to), PulseTime);
        // A fixed start value keeps a pulse paused at, say, 0.95 from shrinking the range of the
        // next one.
        tween->From(glm::vec3(from));
        return tween;
    };
    m_Sequence = GameEntry::Tween->CreateSequence(node);
    m_Sequence->Append(scale(1.0f, PulseScale));
    m_Sequence->Append(scale(PulseScale, 1.0f));
    m_Sequence->SetLoops(-1, platform::LoopType::Restart);
    // Keeps the sequence for a later Restart.
    m_Sequence->SetAutoKill(false);
}

void ButtonPulse::Pause() {
    if (m_Sequence != nullptr) {
        m_Sequence->Pause();
    }
}

}  // namespace arena
