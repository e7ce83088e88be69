#include "ui/frontend/ReviveForm.h"

#include "ads/ADResult.h"
#include "ads/ADResultCallbacks.h"
#include "ads/AdComponent.h"
#include "ads/NativeComponent.h"
#include "core/GameReviveEvent.h"
#include "core/ReviveManager.h"
#include "entry/GameEntry.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/event/EventPool.h"
#include "platform/scene/GameObject.h"
#include "platform/settings/Localization.h"
#include "platform/ui/Text.h"
#include "ui/frontend/CommonButton.h"
#include "ui/frontend/FormChildren.h"
#include "ui/frontend/UISound.h"

namespace arena {

void ReviveForm::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    platform::Transform& root = GetTransform();
    _reviveBtn = FormChildren::Button(root, "ReviveBtn");
    if (_reviveBtn != nullptr) {
        _reviveBtn->AddClickListen([this] { OnReviveButtonClick(); });
    }
    _timeLable = FormChildren::Get<platform::Text>(root, "TimeLable");
}

void ReviveForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    ++m_Opening;
    m_Answered = false;
    _stopWaitVideo = false;
    _waitTime = StartWaitTime;
    Refresh();
    if (_reviveBtn != nullptr) {
        _reviveBtnSequence.Start(_reviveBtn->GetTransform());
    }
    ReviveManager::Instance().ReduceReviveCount();
    UISound::Play(OpenSoundId);
}

void ReviveForm::OnClose(bool isShutdown, const std::any& userData) {
    // A video still playing must not answer an offer that is gone.
    ++m_Opening;
    _reviveBtnSequence.Pause();
    UGuiForm::OnClose(isShutdown, userData);
}

void ReviveForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
    if (m_Answered || _stopWaitVideo) {
        return;
    }
    _tiemOnce -= elapseSeconds;
    if (_tiemOnce <= 0.0f) {
        _tiemOnce = 1.0f;
        --_waitTime;
        Refresh();
    }
}

void ReviveForm::Refresh() {
    if (_waitTime < 0) {
        _waitTime = 0;
        Answer(false);
    }
    if (_timeLable != nullptr) {
        _timeLable->SetText(platform::Format("{0}", _waitTime));
    }
}

void ReviveForm::Answer(bool revive) {
    if (m_Answered) {
        return;
    }
    m_Answered = true;
    GameEntry::Event->Fire(this, GameReviveEvent::Create(revive));
    Close();
}

void ReviveForm::OnReviveButtonClick() {
    // After the answer (during the closing fade) and while a video plays, the button has nothing left to offer.
    if (m_Answered || _stopWaitVideo) {
        return;
    }
    UISound::Play(ButtonSoundId);
    AdComponent* ad = GameEntry::AD;
    if (!ad->IsVideoReady()) {
        GameEntry::Native->ShowToast(GameEntry::Localization->GetString("Toast.noVideo"), 0);
        return;
    }
    const std::uint64_t opening = m_Opening;
    const std::weak_ptr<int> alive = m_Alive;
    ADResultCallbacks callbacks(
        [this, alive, opening](const ADResult&) {
            if (!alive.expired() && IsCurrent(opening)) {
                _stopWaitVideo = true;
            }
        },
        [this, alive, opening](const ADResult& result) {
            if (!alive.expired()) {
                OnVideoClosed(opening, result);
            }
        },
        [](const ADResult&) {});
    // The count halts once the video is on its way: the ad layer may never report the show, and an offer that
    // lapsed under a video the player then watched to the end would take the revive without giving it.
    if (ad->PlayVideo(callbacks, "")) {
        _stopWaitVideo = true;
    }
}

void ReviveForm::OnVideoClosed(std::uint64_t opening, const ADResult& result) {
    if (!IsCurrent(opening)) {
        platform::Log::Info("Revive video closed with code {0} after its offer ended; nothing to answer.", result.Code);
        return;
    }
    if (result.Code == 0) {
        Answer(true);
        return;
    }
    _stopWaitVideo = false;
}

}  // namespace arena
