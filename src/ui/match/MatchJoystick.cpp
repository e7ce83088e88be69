/*
 * Builds a transparent press area over the whole parent, with a drawn base and knob inside it, and
 * puts the platform's virtual stick on the area. Create wires the parts together and leaves the
 * area off; Refresh then matches it to the game state whenever it is called. The setters work
 * through the pointers that Create fills in, so they need a joystick made by Create.
 */
#include "ui/match/MatchJoystick.h"

#include <algorithm>
#include <cmath>

#include "core/game/Game.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VirtualJoystick.h"

namespace arena {

namespace {

constexpr float kMaxDeadZone = 0.5f;

}  // namespace

MatchJoystick& MatchJoystick::Create(platform::GameObject& parent) {
    platform::GameObject& area = parent.CreateChild("Joystick");
    area.AddComponent<platform::RectTransform>().StretchToParent();
    // Invisible, but a raycast target: the pointer router hands presses only to graphics.
    auto& areaImage = area.AddComponent<platform::Image>();
    areaImage.Color = glm::vec4(1.0f, 1.0f, 1.0f, 0.0f);
    auto& stick = area.AddComponent<platform::VirtualJoystick>();
    stick.Floating = true;

    // A press on the drawn stick reaches the area's stick through its parents.
    platform::GameObject& home = area.CreateChild("StickHome");
    auto& homeRect = home.AddComponent<platform::RectTransform>();
    homeRect.AnchorMin = homeRect.AnchorMax = glm::vec2(1.0f, 0.0f);
    homeRect.AnchoredPosition = glm::vec2(-HomeInset, HomeAbove);
    homeRect.SizeDelta = glm::vec2(HomeSize);
    home.AddComponent<platform::Image>().SetSpriteName("HUD/StickBase");
    platform::GameObject& knob = home.CreateChild("StickKnob");
    auto& knobRect = knob.AddComponent<platform::RectTransform>();
    knobRect.SizeDelta = glm::vec2(KnobSize);
    auto& knobImage = knob.AddComponent<platform::Image>();
    knobImage.SetSpriteName("HUD/StickKnob");
    // A press on the knob goes to the base beneath it, which is the graphic that takes presses for
    // the drawn stick.
    knobImage.RaycastTarget = false;
    stick.Home = &homeRect;
    stick.Handle = &knobRect;
    // The stick starts out floating, so the drawn base stays hidden until SetFixed(true) shows it.
    home.SetActive(false);

    MatchJoystick& self = area.AddComponent<MatchJoystick>();
    self.m_Stick = &stick;
    self.m_Area = &areaImage;
    self.m_Home = &homeRect;
    area.SetActive(false);
    return self;
}

void MatchJoystick::Refresh() {
    const bool playing = Game::HasInstance() && Game::Instance().GetState() == GameState::Start;
    if (GetGameObject().ActiveSelf() != playing) {
        GetGameObject().SetActive(playing);
    }
}

// Both anchors move to the same side and the inset changes sign with them: 270 in from the left
// edge, or -270 from the right.
void MatchJoystick::SetLeftHanded(bool leftHanded) {
    m_Home->AnchorMin.x = m_Home->AnchorMax.x = leftHanded ? 0.0f : 1.0f;
    m_Home->AnchoredPosition.x = leftHanded ? HomeInset : -HomeInset;
}

void MatchJoystick::SetFixed(bool fixed) {
    if (fixed == !m_Stick->Floating) {
        return;
    }
    // A stick held while its mode changes lets go first, so it never steers from a centre it no longer has.
    const bool active = GetGameObject().ActiveSelf();
    if (active && m_Stick->IsPressed()) {
        GetGameObject().SetActive(false);
    }
    m_Stick->Floating = !fixed;
    // In fixed mode the area no longer takes presses, which leaves the base as the only graphic
    // that does.
    m_Area->RaycastTarget = !fixed;
    m_Home->GetGameObject().SetActive(fixed);
    // Restores the state found on entry, so a change of mode outside a match does not switch the
    // stick on.
    if (active != GetGameObject().ActiveSelf()) {
        GetGameObject().SetActive(active);
    }
}

void MatchJoystick::SetDeadZone(float deadZone) {
    // The finite test comes first because a clamp would let NaN through. So 0.8 becomes 0.5, -0.1
    // becomes 0, and NaN or infinity becomes 0.
    m_Stick->DeadZone = std::isfinite(deadZone) ? std::clamp(deadZone, 0.0f, kMaxDeadZone) : 0.0f;
}

}  // namespace arena
