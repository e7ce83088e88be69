/*
 * Runs the victory screen from its opening to the hand-over that follows it. Opening stores the
 * continuation passed in the user data, resets the grant to the plain gold and hides the collect
 * button for a while. While the form is open, updates move the turntable and rewrite the labels
 * from its current multiple. The collect button and a video that ends with code 0 both lead to
 * OnSkipButtonClick, where _click lets one grant through per opening and the delayed close is
 * scheduled. OnClose then runs the continuation, unless the UI is shutting down.
 */
#include "ui/frontend/SuccessForm.h"

#include <string>
#include <vector>

#include "ads/ADResultCallbacks.h"
#include "ads/AdComponent.h"
#include "ads/NativeComponent.h"
#include "entry/GameEntry.h"
#include "entry/IGameFlow.h"
#include "entry/ISkinProgress.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/settings/Localization.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/frontend/CommonButton.h"
#include "ui/frontend/FormChildren.h"
#include "ui/frontend/TurntableUI.h"
#include "ui/frontend/UIExtension.h"
#include "ui/frontend/UISound.h"
#include "user/UserComponent.h"

namespace arena {

// The listeners are added here and not in OnOpen, so a reopening does not add them again. Without
// a turntable the form still opens and its gold can be collected, but the coin and multiple labels
// are never refreshed.
void SuccessForm::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    platform::Transform& root = GetTransform();
    _skipBtn = FormChildren::Button(root, "SuccessBtn");
    if (_skipBtn != nullptr) {
        _skipBtn->AddClickListen([this] { OnSkipButtonClick(); });
    }
    _videoBtn = FormChildren::Button(root, "VideoBtn");
    if (_videoBtn != nullptr) {
        _videoBtn->AddClickListen([this] { OnVideoButtonClick(); });
    }
    _coinLable = FormChildren::Get<platform::Text>(root, "CoinLable");
    _levelLable = FormChildren::Get<platform::Text>(root, "LevelLable");
    _multipleLable = FormChildren::Get<platform::Text>(root, "MultipleLable");
    _playerSkin = FormChildren::Get<platform::Image>(root, "PlayerSkin");
    const std::vector<TurntableUI*> bars = GetGameObject().GetComponentsInChildren<TurntableUI>(true);
    _turntableUI = bars.empty() ? nullptr : bars.front();
    if (_turntableUI == nullptr) {
        platform::Log::Error("SuccessForm has no TurntableUI.");
    }
}

void SuccessForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    UISound::Play(OpenSoundId);
    // The pointer form of any_cast yields null for an empty or differently typed any instead of
    // throwing, so a wrong payload ends in the fallback below.
    if (const auto* action = std::any_cast<GameResultAction>(&userData)) {
        _argsData = *action;
    } else {
        platform::Log::Error("SuccessForm opened without a GameResultAction; it will close into nothing.");
        _argsData = GameResultAction{};
    }
    _click = false;
    _callFun = _argsData.action;

    platform::Transform& root = GetTransform();
    _skinProgressImage = FormChildren::Get<platform::Image>(root, "Progress");
    _skinProgressLable = FormChildren::Get<platform::Text>(root, "ProgressLable");
    if (_playerSkin != nullptr) {
        // A complete skin shows its own picture and has its bar refreshed at once; otherwise
        // picture 0 is shown and the bar waits for OnUpdate.
        if (GameEntry::SkinProgress->RealProgressIsMax()) {
            UIExtension::SetNomalSpriteWithNative(
                platform::Format("Shop/Player/{0}", GameEntry::SkinProgress->GetSkinID()), _playerSkin->GetGameObject(),
                false);
            RefreshSkinProgress(MaxProgressStep);
        } else {
            UIExtension::SetNomalSpriteWithNative("Shop/Player/0", _playerSkin->GetGameObject(), false);
        }
    }

    if (_levelLable != nullptr) {
        UIExtension::SetLocalText(*_levelLable, "Success.Level", GameEntry::User->GetUILevelId());
        _levelLable->GetGameObject().SetActive(GameEntry::GameFlow->GetGameType() != GameType::Championships);
    }
    if (_turntableUI != nullptr) {
        _turntableUI->OnOpen();
    }

    // Undoes the multiplied amount of an earlier opening: after a video at multiple 3 the field
    // holds 300, and without this reset the plain collect would grant 300 again.
    _realGoldAdd = _winGoldAdd;
    // A button hidden after the last opening's grant is offered again.
    FormChildren::SetActive(_videoBtn, true);
    if (_videoBtn != nullptr) {
        _videoBtnSequence.Start(_videoBtn->GetTransform());
    }
    FormChildren::SetActive(_skipBtn, false);
    // The game controller's step outlives the form; one left from an earlier opening must not show the button early.
    GameEntry::Scheduler->Cancel(m_ShowSkipStep);
    m_ShowSkipStep = GameEntry::Scheduler->Delay(GameEntry::GameFlow, SkipButtonDelay,
                                                 [this] { FormChildren::SetActive(_skipBtn, true); });
}

void SuccessForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
    if (_turntableUI == nullptr) {
        return;
    }
    _turntableUI->OnUpdate(elapseSeconds);
    RefreshSkinProgress(elapseSeconds);
    // Read after the turntable has moved, so both labels show this frame's multiple. At 3 the coin
    // label reads +300, while _realGoldAdd stays at 100 until a video ends with code 0.
    const int multiple = _turntableUI->GetMultiple();
    if (_coinLable != nullptr) {
        _coinLable->SetText(platform::Format("+{0}", _winGoldAdd * multiple));
    }
    if (_multipleLable != nullptr) {
        UIExtension::SetLocalText(*_multipleLable, "Success.VideoBtn", multiple);
    }
}

// The progress is a whole percentage: 45 gives the text 45% and a fill amount of 0.45.
void SuccessForm::RefreshSkinProgress(float dt) {
    const int progress = GameEntry::SkinProgress->GetCurProgress(dt);
    if (_skinProgressLable != nullptr) {
        _skinProgressLable->SetText(platform::Format("{0}%", progress));
    }
    if (_skinProgressImage != nullptr) {
        _skinProgressImage->SetFillAmount(static_cast<float>(progress) * 0.01f);
    }
}

// Also the last step of the video path, which puts the multiplied amount into _realGoldAdd before
// calling. _click stays set until the next OnOpen, so a press during the CloseDelay second grants
// nothing more.
void SuccessForm::OnSkipButtonClick() {
    if (_click) {
        return;
    }
    _click = true;
    UISound::Play(ButtonSoundId);
    GameEntry::User->AddGold(_realGoldAdd);
    // Nothing is left to multiply: a video now would be watched for nothing.
    FormChildren::SetActive(_videoBtn, false);
    m_CloseStep = GameEntry::Scheduler->Delay(GameEntry::GameFlow, CloseDelay, [this] { Close(); });
}

// Starting a video does not set _click: if the video ends with a non-zero code, both ways to the
// gold must still work.
void SuccessForm::OnVideoButtonClick() {
    if (_click) {
        return;
    }
    if (!GameEntry::AD->IsVideoReady()) {
        GameEntry::Native->ShowToast(GameEntry::Localization->GetRawString("Toast.noVideo"), 0);
        return;
    }
    GameEntry::AD->PlayVideo(ADResultCallbacks([this](const ADResult& result) { OnVideoClosed(result.Code); }), "");
}

void SuccessForm::OnVideoClosed(int code) {
    if (code != 0) {
        return;
    }
    if (_turntableUI != nullptr) {
        _turntableUI->StopTurntable();
    }
    // A video started before the plain gold was collected only stops the bar: the grant is made once.
    if (_click) {
        return;
    }
    // The multiple is read after StopTurntable, so the grant uses the stopped bar: 100 gold at
    // multiple 3 becomes 300. Without a turntable the plain amount stands.
    if (_turntableUI != nullptr) {
        _realGoldAdd = _winGoldAdd * _turntableUI->GetMultiple();
    }
    OnSkipButtonClick();
}

void SuccessForm::OnDestroy() {
    // The steps run on the game controller, which may outlive this form.
    if (GameEntry::Scheduler != nullptr) {
        GameEntry::Scheduler->Cancel(m_ShowSkipStep);
        GameEntry::Scheduler->Cancel(m_CloseStep);
    }
    UGuiForm::OnDestroy();
}

void SuccessForm::OnClose(bool isShutdown, const std::any& userData) {
    _videoBtnSequence.Pause();
    if (_turntableUI != nullptr) {
        _turntableUI->OnClose();
    }
    UGuiForm::OnClose(isShutdown, userData);
    // The UI going away at exit is no step of the result chain.
    if (_callFun && !isShutdown) {
        // Moved to a local and cleared before the call, so the continuation may open this form
        // again: a new one stored by OnOpen is not wiped here, and a second close does not run the
        // old one.
        const std::function<void()> next = std::move(_callFun);
        _callFun = nullptr;
        next();
    }
}

}  // namespace arena
