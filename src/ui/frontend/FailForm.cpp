/*
 * Shows how long a lost match lasted and leads home through one button. OnInit finds the parts and
 * wires the button; each opening fills in the time and starts the button's pulse, which OnClose
 * pauses. A press closes the form, reports GameFinish::Fail to the ad manager and then shuts the
 * game down.
 */
#include "ui/frontend/FailForm.h"

#include "ads/ADManager.h"
#include "core/TimeManager.h"
#include "core/game/Game.h"
#include "entity/MathUtility.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/frontend/CommonButton.h"
#include "ui/frontend/FormChildren.h"
#include "ui/frontend/UISound.h"

namespace arena {

void FailForm::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    platform::Transform& root = GetTransform();
    m_ReplayButton = FormChildren::Button(root, "FailBtn");
    if (m_ReplayButton != nullptr) {
        m_ReplayButton->AddClickListen([this] { OnRePlayButtoClick(); });
    }
    FailTime = FormChildren::Get<platform::Text>(root, "FailTime");
}

void FailForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    // OnInit doesn't touch this flag, so each opening has to re-arm the button here.
    m_Left = false;
    if (FailTime != nullptr) {
        FailTime->SetText(MathUtility::SecTohms(TimeManager::Instance().GetCurGameTime()));
    }
    UISound::Play(OpenSoundId);
    if (m_ReplayButton != nullptr) {
        _videoBtnSequence.Start(m_ReplayButton->GetTransform());
    }
}

void FailForm::OnClose(bool isShutdown, const std::any& userData) {
    _videoBtnSequence.Pause();
    UGuiForm::OnClose(isShutdown, userData);
}

void FailForm::OnRePlayButtoClick() {
    if (m_Left) {
        return;
    }
    // Set before the calls below, so a press arriving during them is ignored too.
    m_Left = true;
    UISound::Play(ButtonSoundId);
    Close();
    ADManager::Instance().BackHomeAdInter(GameFinish::Fail);
    Game::Instance().ShutdownGame();
}

}  // namespace arena
