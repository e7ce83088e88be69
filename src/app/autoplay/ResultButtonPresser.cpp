/*
 * Presses the listed buttons of open forms by sending pointer events through the UI's router.
 * Update tries each form, and Press gives up quietly until the form is open, its button is active
 * and nothing else covers it. The serial id of the answered opening is stored, so one opening gets
 * one press.
 */
#include "app/autoplay/ResultButtonPresser.h"

#include <array>
#include <utility>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIForm.h"
#include "platform/ui/UIFormLogic.h"
#include "platform/ui/UIManager.h"

namespace arena {

namespace {

// Form layout, and the child a player presses on it.
constexpr std::array<std::pair<const char*, const char*>, 2> kAnswers = {{
    {"SuccessForm", "SuccessBtn"},
    {"SkinUnlockForm", "SkipBtn"},
}};

// Climbs from the hit object through its parents, so a hit on a label or image inside the button
// counts as the button. No hit gives false.
bool IsSelfOrBelow(const platform::GameObject* hit, const platform::GameObject& target) {
    for (const platform::Transform* t = hit != nullptr ? &hit->GetTransform() : nullptr; t != nullptr;
         t = t->Parent()) {
        if (&t->GetGameObject() == &target) {
            return true;
        }
    }
    return false;
}

}  // namespace

void ResultButtonPresser::Update() {
    for (const auto& [form, button] : kAnswers) {
        Press(form, button);
    }
}

bool ResultButtonPresser::Press(const std::string& formName, const std::string& buttonName) {
    platform::UIForm* form = m_UI.GetUIForm(formName);
    if (form == nullptr) {
        return false;
    }
    const auto answered = m_Pressed.find(formName);
    // A stored id that differs belongs to an earlier opening, so a form that opens again is
    // answered again.
    if (answered != m_Pressed.end() && answered->second == form->SerialId()) {
        return false;
    }
    platform::Transform* child = form->Logic().GetTransform().Find(buttonName);
    if (child == nullptr || !child->GetGameObject().ActiveInHierarchy()) {
        return false;
    }
    const auto* rect = child->GetGameObject().GetComponent<platform::RectTransform>();
    if (rect == nullptr) {
        return false;
    }
    platform::PointerRouter& router = m_UI.Router();
    const glm::vec2 at = rect->WorldRect().Center();
    // Still fading in under another form: a player waits too.
    if (!IsSelfOrBelow(router.Raycast(at), child->GetGameObject())) {
        return false;
    }
    // Down and up at the same point within one call make up the click.
    router.PointerDown(0, at);
    router.PointerUp(0, at);
    m_Pressed[formName] = form->SerialId();
    return true;
}

}  // namespace arena
