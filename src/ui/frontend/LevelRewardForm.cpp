/*
 * Drives one showing of the reward cards through events and a close callback. OnInit finds the
 * child nodes, and OnOpen resets the shared LevelRewardManager counts, subscribes to its two
 * events and keeps the caller's next step in _callFun. The event handlers carry no data of their
 * own: they read the manager's counts, first to reveal the skip button and later to close the
 * form. Each route out ends in OnClose, which runs the next step and drops the subscriptions.
 */
#include "ui/frontend/LevelRewardForm.h"

#include <utility>

#include "entry/GameEntry.h"
#include "platform/base/Log.h"
#include "platform/event/EventPool.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "ui/frontend/CardNode.h"
#include "ui/frontend/CommonButton.h"
#include "ui/frontend/LevelRewardClickEvent.h"
#include "ui/frontend/LevelRewardCompleteEvent.h"
#include "ui/frontend/LevelRewardManager.h"
#include "ui/frontend/UISound.h"

namespace arena {

void LevelRewardForm::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    platform::Transform& root = GetGameObject().GetTransform();
    _rewardNode = root.Find("RewardNode");
    if (_rewardNode == nullptr) {
        platform::Log::Error("Level reward form has no child 'RewardNode'.");
    }
    if (platform::Transform* skip = root.Find("SkipBtn")) {
        _skipBtn = skip->GetGameObject().GetComponent<CommonButton>();
        // A layout whose skip node lacks the button component gets one here, so later code only
        // has to test for a missing node.
        if (_skipBtn == nullptr) {
            _skipBtn = &skip->GetGameObject().AddComponent<CommonButton>();
        }
    } else {
        platform::Log::Error("Level reward form has no child 'SkipBtn'.");
    }
    _carNodes = GetGameObject().GetComponentsInChildren<CardNode>(true);
    if (static_cast<int>(_carNodes.size()) != CardCount) {
        platform::Log::Error("Level reward form has {0} cards instead of {1}.", static_cast<int>(_carNodes.size()),
                             CardCount);
    }
}

void LevelRewardForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    LevelRewardManager& rewards = LevelRewardManager::Instance();
    rewards.ClearAllCached();
    // Drops handles left from an earlier opening before they are overwritten below; a lost handle
    // could no longer be unsubscribed.
    Unsubscribe();
    m_ClickSubscription = GameEntry::Event->Subscribe<LevelRewardClickEvent>(
        [this](const void*, LevelRewardClickEvent&) { OnLevelRewardClick(); }, this);
    m_CompleteSubscription = GameEntry::Event->Subscribe<LevelRewardCompleteEvent>(
        [this](const void*, LevelRewardCompleteEvent&) { OnLevelRewardComplete(); }, this);
    const auto* args = std::any_cast<GameResultAction>(&userData);
    // The pointer form of any_cast yields null for a different type, so a form opened without a
    // result action gets an empty one and simply closes with no next step.
    _argsData = args != nullptr ? *args : GameResultAction{};
    _callFun = _argsData.action;

    if (_rewardNode != nullptr) {
        platform::Transform* node = _rewardNode;
        // A tween still running from an earlier opening would write the same scale as the new one.
        // The node then unfolds sideways, x going from 0 to 1 while y and z stay at 1.
        GameEntry::Tween->Kill(node);
        node->SetLocalScale(glm::vec3(0.0f, 1.0f, 1.0f));
        GameEntry::Tween->To<glm::vec3>(
            node, [node] { return node->LocalScale(); }, [node](const glm::vec3& scale) { node->SetLocalScale(scale); },
            glm::vec3(1.0f), GrowTime);
    }
    if (_skipBtn != nullptr) {
        _skipBtn->AddClickListen([this] { SkipButtonClick(); });
        // The player has to open a card before skipping; OnLevelRewardClick shows the button once
        // the click count reaches 1.
        _skipBtn->GetGameObject().SetActive(false);
    }
    for (CardNode* card : _carNodes) {
        card->GetGameObject().SetActive(true);
    }
    m_CloseOnUpdate = !rewards.HasLevelReward();
}

void LevelRewardForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
    // Not from OnOpen: the resume that follows an opening would cancel the fade-out.
    if (m_CloseOnUpdate) {
        m_CloseOnUpdate = false;
        Close();
    }
}

void LevelRewardForm::OnLevelRewardClick() {
    if (LevelRewardManager::Instance().GetRewardClickCount() >= 1 && _skipBtn != nullptr) {
        _skipBtn->GetGameObject().SetActive(true);
    }
}

void LevelRewardForm::OnLevelRewardComplete() {
    // The count is raised before the event is fired, so the third card's event finds 3 here and
    // closes the form by the same path as a skip, click sound included.
    if (LevelRewardManager::Instance().GetRewardCompletCount() > 2) {
        SkipButtonClick();
    }
}

void LevelRewardForm::SkipButtonClick() {
    UISound::Play(ClickSoundId);
    Close(true);
}

void LevelRewardForm::OnClose(bool isShutdown, const std::any& userData) {
    // The step is moved out and the member cleared before the call, so closing again from inside
    // it cannot run it twice. A moved-from std::function has no guaranteed state, hence the
    // explicit nullptr.
    std::function<void()> next = std::move(_callFun);
    _callFun = nullptr;
    if (next) {
        next();
    }
    Unsubscribe();
    UGuiForm::OnClose(isShutdown, userData);
}

void LevelRewardForm::Unsubscribe() {
    if (m_ClickSubscription != 0) {
        GameEntry::Event->Unsubscribe(LevelRewardClickEvent::EventId(), m_ClickSubscription);
    }
    if (m_CompleteSubscription != 0) {
        GameEntry::Event->Unsubscribe(LevelRewardCompleteEvent::EventId(), m_CompleteSubscription);
    }
    // Zero marks "not subscribed", which makes a repeated call harmless.
    m_ClickSubscription = 0;
    m_CompleteSubscription = 0;
}

}  // namespace arena
