#include "ui/frontend/ButtonPulse.h"

#include "entry/GameEntry.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"

namespace arena {

platform::TweenPtr ButtonPulse::ScaleTo(platform::Transform& target, float scale, float duration) {
    platform::Transform* t = &target;
    return GameEntry::Tween->To<glm::vec3>(
        t, [t] { return t->LocalScale(); }, [t](const glm::vec3& s) { t->SetLocalScale(s); }, glm::vec3(scale),
        duration);
}

void ButtonPulse::Start(platform::Transform& button) {
    // A sequence killed with everything else (a reset tween manager) is built again rather than restarted.
    if (m_Sequence != nullptr && m_Target == &button && m_Sequence->IsActive()) {
        button.SetLocalScale(glm::vec3(1.0f));
        m_Sequence->Restart();
        return;
    }
    m_Target = &button;
    m_Sequence = GameEntry::Tween->CreateSequence(&button);
    m_Sequence->Append(ScaleTo(button, PulseScale, HalfTime));
    m_Sequence->Append(ScaleTo(button, 1.0f, HalfTime));
    m_Sequence->SetLoops(-1, platform::LoopType::Restart);
    m_Sequence->SetAutoKill(false);
}

void ButtonPulse::Pause() {
    if (m_Sequence != nullptr) {
        m_Sequence->Pause();
    }
}

}  // namespace arena
