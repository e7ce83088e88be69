/*
 * Sends key commands to whichever form is on top. The top form is worked out afresh at each call
 * and not stored, so opening or closing a form needs no notice here. Navigate, Submit and the
 * navigator's share of Back run Update first, so a key pressed between two frames acts on the form
 * that is on top now.
 */
#include "ui/match/FormKeyControl.h"

#include "core/game/Game.h"
#include "core/game/GameForms.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIForm.h"
#include "platform/ui/UIFormLogic.h"
#include "platform/ui/UIGroup.h"
#include "platform/ui/UIManager.h"
#include "ui/match/GameForm.h"

namespace arena {

FormKeyControl::FormKeyControl(platform::UIManager& ui) : m_UI(ui), m_Navigator(ui.Router(), ui.Root()) {}

platform::UIForm* FormKeyControl::TopForm() const {
    platform::UIForm* top = nullptr;
    int topOrder = 0;
    for (platform::UIForm* form : m_UI.GetAllLoadedUIForms()) {
        if (!m_UI.IsValidUIForm(form) || !form->Logic().Visible() || !form->Handle().ActiveInHierarchy() ||
            !platform::FocusNavigator::HasTapTargets(form->Handle())) {
            continue;
        }
        const auto* canvas = form->Handle().GetComponent<platform::Canvas>();
        const int order = canvas != nullptr ? canvas->EffectiveSortingOrder() : 0;
        // The highest sorting order wins and the depth in the group breaks a tie: orders 5 and 5
        // with depths 1 and 2 pick the second. On a full tie the form met first stays.
        if (top == nullptr || order > topOrder ||
            (order == topOrder && form->DepthInUIGroup() > top->DepthInUIGroup())) {
            top = form;
            topOrder = order;
        }
    }
    return top;
}

bool FormKeyControl::IsMatchScreen(const platform::UIForm* form) const {
    return form != nullptr && dynamic_cast<const GameForm*>(&form->Logic()) != nullptr;
}

bool FormKeyControl::MatchRunningOnTop() const {
    // HasInstance is asked before Instance, so a screen without a game simply answers false.
    return IsMatchScreen(TopForm()) && Game::HasInstance() && Game::Instance().GetState() == GameState::Start;
}

bool FormKeyControl::TakesDirections() const {
    const platform::UIForm* top = TopForm();
    return top != nullptr && !IsMatchScreen(top);
}

void FormKeyControl::Navigate(platform::NavDirection direction) {
    Update();
    m_Navigator.Move(direction);
}

void FormKeyControl::Submit() {
    Update();
    m_Navigator.Submit();
}

void FormKeyControl::Back() {
    // On a match screen in another game state, Back goes on to the navigator, whose scope Update
    // then sets to null.
    if (MatchRunningOnTop()) {
        GameForms::OpenUIForm(UIFormId::PauseForm);
        return;
    }
    Update();
    m_Navigator.PressBack();
}

void FormKeyControl::Update() {
    platform::UIForm* top = TopForm();
    // The match screen's buttons are left to the pointer: its keys steer the player.
    m_Navigator.SetScope(top != nullptr && !IsMatchScreen(top) ? &top->Handle() : nullptr);
    m_Navigator.Update();
}

}  // namespace arena
