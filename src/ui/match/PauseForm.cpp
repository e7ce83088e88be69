/*
 * Holds the match still while the panel is open and lets it go on when the panel closes or a
 * button leaves it. m_PausedGame records whether this opening made the pause, so ResumeGame, which
 * the two leaving buttons and OnClose share, resumes at most once and never lifts a pause that was
 * there before. m_Closing is set by the first click on resume or home and cleared at the next
 * opening, so the two buttons act once between them while the panel goes away.
 */
#include "ui/match/PauseForm.h"

#include "ads/ADManager.h"
#include "core/game/Game.h"
#include "entry/GameEntry.h"
#include "platform/app/BaseComponent.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "ui/frontend/CommonButton.h"
#include "ui/frontend/FormChildren.h"
#include "ui/frontend/SettingUI.h"
#include "ui/frontend/UIExtension.h"
#include "ui/frontend/UISound.h"
#include "ui/match/GameForm.h"
#include "user/UserComponent.h"

namespace arena {

bool PauseForm::CanLeave() {
    return GameEntry::GameFlow->GetGameType() != GameType::Championships && !GameEntry::User->IsLevelGuide();
}

void PauseForm::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    platform::Transform& root = GetTransform();
    m_Resume = FormChildren::Button(root, "ResumeBtn");
    m_Settings = FormChildren::Button(root, "SettingsBtn");
    m_Home = FormChildren::Button(root, "HomeBtn");
    m_SettingUI = FormChildren::Get<SettingUI>(root, "SettingUI");
    // A part the panel's layout lacks stays null and is skipped here and later, so the other
    // buttons still work.
    if (m_Resume != nullptr) {
        m_Resume->AddClickListen([this] { OnResumeClick(); });
    }
    if (m_Settings != nullptr) {
        m_Settings->AddClickListen([this] { OnSettingsClick(); });
    }
    if (m_Home != nullptr) {
        m_Home->AddClickListen([this] { OnHomeClick(); });
    }
}

void PauseForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    m_Closing = false;
    // An ad that paused the game resumes it itself; the panel only undoes its own pause.
    m_PausedGame = !GameEntry::Base->IsGamePaused();
    if (m_PausedGame) {
        GameEntry::Base->PauseGame();
    }
    // Decided at each opening, as both the game type and the tutorial state can differ from the
    // last time.
    if (m_Home != nullptr) {
        m_Home->GetGameObject().SetActive(CanLeave());
    }
}

void PauseForm::OnClose(bool isShutdown, const std::any& userData) {
    // Covers a close that no button started. After resume or home the flag is already down and
    // this does nothing.
    ResumeGame();
    UGuiForm::OnClose(isShutdown, userData);
}

void PauseForm::ResumeGame() {
    if (m_PausedGame) {
        m_PausedGame = false;
        GameEntry::Base->ResumeGame();
    }
}

void PauseForm::OnResumeClick() {
    if (m_Closing) {
        return;
    }
    m_Closing = true;
    UISound::Play(ButtonSoundId);
    // The match carries on at once; the panel fades out over it.
    ResumeGame();
    Close();
}

void PauseForm::OnSettingsClick() {
    UISound::Play(ButtonSoundId);
    OpenSettings();
}

void PauseForm::OpenSettings() {
    if (m_SettingUI == nullptr) {
        platform::Log::Error("The pause panel has no settings to open.");
        return;
    }
    m_SettingUI->Open();
}

void PauseForm::OnHomeClick() {
    // CanLeave is asked again at the click, since its answer at opening only set whether the
    // button is visible.
    if (m_Closing || !CanLeave()) {
        return;
    }
    m_Closing = true;
    UISound::Play(ButtonSoundId);
    ResumeGame();
    Close();
    // The cast gives null both for a missing form and for one of another type, and both fall
    // through to the lines below.
    if (auto* game = dynamic_cast<GameForm*>(UIExtension::GetUIForm(*GameEntry::UI, UIFormId::GameForm))) {
        game->BackHomeBtnClick();
        return;
    }
    // The match screen is gone (it closes as the match ends): leave the same way without it.
    ADManager::Instance().ShowGameHomeBtnClickInter();
    Game::Instance().ShutdownGame();
}

}  // namespace arena
