/*
 * Ties the home form's life cycle to the views laid out under it. OnInit finds the views and
 * initialises them, OnOpen readies the form for one match start, and OnResume refreshes the level
 * and lets the bottom menu choose its tab. The menu calls back into OnStartButtonClick when its
 * search wait is over, and that puts the players in. OnClose stops the castle flight and the theme
 * strip before the base form closes.
 */
#include "ui/frontend/HomeForm.h"

#include "core/game/Game.h"
#include "entry/GameEntry.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/frontend/CastleComponent.h"
#include "ui/frontend/HomeBottomMenu.h"
#include "ui/frontend/IThemeStrip.h"
#include "ui/frontend/JoinTournamentComponent.h"
#include "ui/frontend/TournamentComponent.h"
#include "ui/frontend/UIExtension.h"
#include "user/UserComponent.h"

namespace arena {

namespace {

// Logs a missing child and returns null, so the form still opens without that part.
platform::GameObject* FindPart(platform::Transform& root, const char* name) {
    platform::Transform* child = root.Find(name);
    if (child == nullptr) {
        platform::Log::Error("Home form has no child '{0}'.", name);
        return nullptr;
    }
    return &child->GetGameObject();
}

}  // namespace

void HomeForm::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    platform::Transform& root = GetTransform();
    if (platform::GameObject* castle = FindPart(root, "Castle")) {
        _castleComponent = castle->GetComponent<CastleComponent>();
        if (_castleComponent == nullptr) {
            platform::Log::Error("Home form child 'Castle' has no castle view.");
        } else {
            _castleComponent->Init();
        }
    }
    _tournamentComponent = FindPart(root, "Tournament");
    _joinTournamentComponent = FindPart(root, "JoinTournament");
    // Needs both nodes looked up above; it reads the stored pointers and does not search again.
    InitTournamentViews();
    _themeUI = GetGameObject().GetComponentInChildren<IThemeStrip>(true);
    if (_themeUI != nullptr) {
        _themeUI->OnInit();
    }
    m_BottomMenu = GetGameObject().GetComponentInChildren<HomeBottomMenu>(true);
    if (m_BottomMenu == nullptr) {
        platform::Log::Error("Home form has no bottom menu.");
    }
    if (platform::GameObject* level = FindPart(root, "LevelLable")) {
        m_LevelLable = level->GetComponent<platform::Text>();
    }
}

void HomeForm::InitTournamentViews() {
    auto* view = _tournamentComponent != nullptr ? _tournamentComponent->GetComponent<TournamentComponent>() : nullptr;
    auto* panel = _joinTournamentComponent != nullptr
                      ? _joinTournamentComponent->GetComponent<JoinTournamentComponent>()
                      : nullptr;
    // One message covers either lack, and whichever view does exist is still initialised below.
    if (view == nullptr || panel == nullptr) {
        platform::Log::Error("Home form lacks the tournament view or the invitation panel.");
    }
    if (view != nullptr) {
        view->Init();
    }
    if (panel != nullptr) {
        panel->Init();
    }
}

void HomeForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    // Each opening allows one start, so the mark left by the previous match must be cleared here.
    _clicked = false;
    RefreshLevel();
    if (_themeUI != nullptr) {
        _themeUI->OnOpen();
    }
}

void HomeForm::OnResume() {
    UGuiForm::OnResume();
    // The user's level may have changed since the form opened, so the text is drawn again.
    RefreshLevel();
    if (m_BottomMenu != nullptr) {
        m_BottomMenu->Resume();
    }
}

void HomeForm::OnClose(bool isShutdown, const std::any& userData) {
    // A match that starts during a castle flight must not find the home brought back over it when the flight ends.
    if (_castleComponent != nullptr) {
        _castleComponent->StopFlight();
    }
    if (_themeUI != nullptr) {
        _themeUI->OnClose();
    }
    UGuiForm::OnClose(isShutdown, userData);
}

void HomeForm::RefreshLevel() {
    if (m_LevelLable != nullptr) {
        UIExtension::SetLocalText(*m_LevelLable, "Home.Level", GameEntry::User->GetUILevelId());
    }
}

void HomeForm::OnStartButtonClick() {
    // A press that comes before the level is loaded returns without setting the flag, so a later
    // one can still start the match. Once a press has been accepted, further ones are ignored
    // until the next OnOpen.
    if (Game::Instance().State != GameState::Loaded || _clicked) {
        return;
    }
    _clicked = true;
    Game::Instance().LoadPlayer();
}

}  // namespace arena
