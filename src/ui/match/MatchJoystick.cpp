/*
 * Sets up the touch stick as a full-screen child and ties its active state to the game state.
 * Create wires the parts together and leaves the area inactive; after that Refresh has to be
 * called repeatedly, since it compares the state anew on each call.
 */
#include "ui/match/MatchJoystick.h"

#include "core/game/Game.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VirtualJoystick.h"

namespace arena {

MatchJoystick& MatchJoystick::Create(platform::GameObject& parent) {
    platform::GameObject& area = parent.CreateChild("Joystick");
    area.AddComponent<platform::RectTransform>().StretchToParent();
    // Invisible, but a raycast target: the pointer router hands presses only to graphics.
    area.AddComponent<platform::Image>().Color = glm::vec4(1.0f, 1.0f, 1.0f, 0.0f);
    auto& stick = area.AddComponent<platform::VirtualJoystick>();
    stick.Floating = true;
    MatchJoystick& self = area.AddComponent<MatchJoystick>();
    self.m_Stick = &stick;
    area.SetActive(false);
    return self;
}

void MatchJoystick::Refresh() {
    const bool playing = Game::HasInstance() && Game::Instance().GetState() == GameState::Start;
    // SetActive is called only on a change, so repeated refreshes leave a running stick alone.
    if (GetGameObject().ActiveSelf() != playing) {
        GetGameObject().SetActive(playing);
    }
}

}  // namespace arena
