/*
 * Offers the skin held by SkinProgressManager in return for a video, then hands control on. OnOpen
 * keeps the action from its GameResultAction; a rewarded video and the skip button both end in
 * CloseOnce, and OnClose runs the action, so the result chain continues whichever way the player
 * leaves. m_Closing, cleared at each opening, lets only the first of these paths close the form.
 */
#include "ui/shop/SkinUnlockForm.h"

#include <glm/gtc/quaternion.hpp>

#include "ads/ADResultCallbacks.h"
#include "ads/AdComponent.h"
#include "ads/NativeComponent.h"
#include "entry/GameEntry.h"
#include "entry/IGameFlow.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/settings/Localization.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/frontend/CommonButton.h"
#include "ui/frontend/FormChildren.h"
#include "ui/frontend/UIExtension.h"
#include "ui/frontend/UISound.h"
#include "ui/shop/SkinProgressManager.h"
#include "user/UserComponent.h"

namespace arena {

void SkinUnlockForm::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    platform::Transform& root = GetTransform();
    _rotateMask = FormChildren::Node(root, "RotateMask");
    _skinImage = FormChildren::Get<platform::Image>(root, "PlayerSkin");
    _levelLable = FormChildren::Get<platform::Text>(root, "LevelLable");
    _videoBtn = FormChildren::Button(root, "GetBtn");
    _skipBtn = FormChildren::Button(root, "SkipBtn");
}

void SkinUnlockForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    if (const auto* action = std::any_cast<GameResultAction>(&userData)) {
        _argsData = *action;
    } else {
        platform::Log::Error("SkinUnlockForm opened without a GameResultAction; it will close into nothing.");
        _argsData = GameResultAction{};
    }
    _callFun = _argsData.action;
    m_Closing = false;

    if (_skinImage != nullptr) {
        UIExtension::SetNomalSpriteWithNative(
            platform::Format("Shop/Player/{0}", SkinProgressManager::Instance().GetSkinID()),
            _skinImage->GetGameObject(), true);
    }
    if (_levelLable != nullptr) {
        UIExtension::SetLocalText(*_levelLable, "SkinUnlockForm.Level", GameEntry::User->GetUILevelId());
    }
    if (_videoBtn != nullptr) {
        _videoBtn->AddClickListen([this] { OnVideoButtonClick(); });
        _videoBtnSequence.Start(_videoBtn->GetTransform());
    }
    if (_skipBtn != nullptr) {
        _skipBtn->AddClickListen([this] { OnSkipButtonClick(); });
    }
    FormChildren::SetActive(_skipBtn, false);
    // A step still waiting from an earlier opening would bring the skip button up too soon in this
    // one, so it is cancelled before the new delay starts.
    GameEntry::Scheduler->Cancel(m_ShowSkipStep);
    m_ShowSkipStep = GameEntry::Scheduler->Delay(GameEntry::GameFlow, SkipButtonDelay,
                                                 [this] { FormChildren::SetActive(_skipBtn, true); });
}

void SkinUnlockForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
    if (_rotateMask != nullptr) {
        // Scaled by the frame time, so the speed does not depend on the frame rate: a frame of
        // 0.02 s turns the mask by a fiftieth of MaskTurnSpeed degrees.
        const glm::quat turn = glm::angleAxis(glm::radians(-MaskTurnSpeed * elapseSeconds), glm::vec3(0, 0, 1));
        _rotateMask->SetLocalRotation(turn * _rotateMask->LocalRotation());
    }
}

void SkinUnlockForm::OnVideoButtonClick() {
    UISound::Play(ButtonSoundId);
    if (m_Closing) {
        return;
    }
    // With no video ready the player gets a message and the form stays open, so trying again or
    // skipping is still possible.
    if (!GameEntry::AD->IsVideoReady()) {
        GameEntry::Native->ShowToast(GameEntry::Localization->GetRawString("Toast.noVideo"), 0);
        return;
    }
    GameEntry::AD->PlayVideo(ADResultCallbacks([this](const ADResult& result) {
                                 // A non-zero code leaves the form open and the skin locked. A
                                 // result that arrives once closing has begun grants nothing,
                                 // since the player has already left by the other button.
                                 if (result.Code != 0 || m_Closing) {
                                     return;
                                 }
                                 // Unlock before closing, because OnClose starts the next step of
                                 // the chain and that step should find the skin already granted
                                 // and worn.
                                 SkinProgressManager::Instance().UnlockSkin();
                                 CloseOnce();
                             }),
                             "");
}

void SkinUnlockForm::OnSkipButtonClick() {
    UISound::Play(ButtonSoundId);
    CloseOnce();
}

void SkinUnlockForm::CloseOnce() {
    if (m_Closing) {
        return;
    }
    m_Closing = true;
    Close();
}

void SkinUnlockForm::OnDestroy() {
    // The delayed step captures this form and must not outlive it. The null test covers an exit at
    // which the scheduler is already gone.
    if (GameEntry::Scheduler != nullptr) {
        GameEntry::Scheduler->Cancel(m_ShowSkipStep);
    }
    UGuiForm::OnDestroy();
}

void SkinUnlockForm::OnClose(bool isShutdown, const std::any& userData) {
    UGuiForm::OnClose(isShutdown, userData);
    // The UI going away at exit is no step of the result chain.
    if (_callFun && !isShutdown) {
        // The action is moved out and the member cleared before the call, so if the next step
        // closes this form again the action does not run twice, and if it opens the form again the
        // newly stored action is not wiped afterwards.
        const std::function<void()> next = std::move(_callFun);
        _callFun = nullptr;
        next();
    }
    _videoBtnSequence.Pause();
}

}  // namespace arena
