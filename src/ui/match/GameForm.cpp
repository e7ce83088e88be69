/*
 * Runs the screen shown during a match. OnInit wires the buttons and collects the wave markers,
 * and OnOpen builds on both, so it has to come later. OnOpen finds the parts in the layout, opens
 * them, picks the sections for the game type and then announces the start. Until OnClose, OnUpdate
 * passes the frame time on to the parts and GuideTipsEvent brings the tutorial's instructions. A
 * part the layout lacks is a null pointer, which is tested before use.
 */
#include "ui/match/GameForm.h"

#include <vector>

#include "actors/enemies/EnemyProduceUIComponent.h"
#include "ads/ADManager.h"
#include "ads/AdComponent.h"
#include "analytics/ABTestHelper.h"
#include "core/GameSetting.h"
#include "core/GuideTipsEvent.h"
#include "core/StartGameEvent.h"
#include "core/game/Game.h"
#include "entry/GameEntry.h"
#include "entry/IGameFlow.h"
#include "platform/base/Log.h"
#include "platform/event/EventPool.h"
#include "platform/scene/GameObject.h"
#include "platform/settings/Localization.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/Text.h"
#include "ui/frontend/CommonButton.h"
#include "ui/match/HitFeedbackUI.h"
#include "ui/match/KillTipsUI.h"
#include "ui/match/RankUI.h"
#include "ui/match/TimerUI.h"
#include "user/UserComponent.h"

namespace arena {

namespace {

// A missing child is logged but not fatal: the caller gets null and goes on without that part.
platform::Transform* FindNode(platform::Transform& root, const char* name) {
    platform::Transform* child = root.Find(name);
    if (child == nullptr) {
        platform::Log::Error("Game form has no child '{0}'.", name);
    }
    return child;
}

// Takes the first T the search below root yields. A null root gives null, so the result of a
// failed FindNode can be passed straight in.
template <typename T>
T* FirstBelow(platform::Transform* root) {
    if (root == nullptr) {
        return nullptr;
    }
    const std::vector<T*> found = root->GetGameObject().GetComponentsInChildren<T>(true);
    return found.empty() ? nullptr : found.front();
}

// Gives the node a CommonButton when it has none, so plain layout nodes such as "TimeBg" can take
// clicks. The result is null only for a null node.
CommonButton* ButtonOn(platform::Transform* node) {
    if (node == nullptr) {
        return nullptr;
    }
    auto* button = node->GetGameObject().GetComponent<CommonButton>();
    return button != nullptr ? button : &node->GetGameObject().AddComponent<CommonButton>();
}

void SetActive(platform::Transform* node, bool active) {
    if (node != nullptr) {
        node->GetGameObject().SetActive(active);
    }
}

// The shortcut buttons end the match at once, for testing levels; players never see them work.
void FinishWhenDebug(GameFinish finish) {
    if (GameSetting::Instance().IsDebug()) {
        GameEntry::GameFlow->FinishGame(finish);
    }
}

}  // namespace

void GameForm::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    platform::Transform& root = GetTransform();
    // The order of this list matters: OpenWaveMarkers gives each marker its place in it as the
    // index.
    _enemyProduceUIComponents = root.GetGameObject().GetComponentsInChildren<EnemyProduceUIComponent>(true);
    _backHomeBtn = ButtonOn(FindNode(root, "BackHomeBtn"));
    if (_backHomeBtn != nullptr) {
        // Listeners are added here and not in OnOpen, which would add another one at each opening.
        _backHomeBtn->AddClickListen([this] { BackHomeBtnClick(); });
    }
    _nextLevelPlugBtn = ButtonOn(FindNode(root, "TimeBg"));
    if (_nextLevelPlugBtn != nullptr) {
        _nextLevelPlugBtn->AddClickListen([] { FinishWhenDebug(GameFinish::Success); });
    }
    // Looked up with Find and not FindNode, so a layout without this section logs nothing here;
    // FindParts reports it at opening.
    _champLevelCompletePlugBtn = FirstBelow<CommonButton>(root.Find("ChampGame"));
    if (_champLevelCompletePlugBtn != nullptr) {
        _champLevelCompletePlugBtn->AddClickListen([] { FinishWhenDebug(GameFinish::Tied); });
    }
}

void GameForm::FindParts() {
    platform::Transform& root = GetTransform();
    _normalGame = FindNode(root, "NormalGame");
    _guideGame = FindNode(root, "GuideGame");
    _champGame = FindNode(root, "ChampGame");
    platform::Transform* label = FindNode(root, "GuideTipsLable");
    _guideTipsLable = label != nullptr ? label->GetGameObject().GetComponent<platform::Text>() : nullptr;
    _background = FindNode(root, "Background");
    // This search covers the whole screen, so it may yield the same timer as the one below
    // ChampGame. OnUpdate allows for that.
    _timerUI = FirstBelow<TimerUI>(&root);
    _champTimerUI = FirstBelow<TimerUI>(_champGame);
    _rankUI = FirstBelow<RankUI>(&root);
    _killTipsUI = FirstBelow<KillTipsUI>(&root);
    _hitFeedbackUI = FirstBelow<HitFeedbackUI>(&root);
}

void GameForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    OpenWaveMarkers();
    // Drops a subscription that may be left over, so that reopening the screen does not handle
    // each instruction twice.
    StopGuideListening();
    m_GuideSubscription =
        GameEntry::Event->Subscribe<GuideTipsEvent>([this](const void*, GuideTipsEvent& e) { OnGuideTips(e); }, this);
    // The parts are looked up again at each opening, before the lines below use them.
    FindParts();
    if (_guideTipsLable != nullptr) {
        // A pulse left from the last tutorial would otherwise run on under the new one.
        platform::Transform* label = &_guideTipsLable->GetTransform();
        GameEntry::Tween->Kill(label);
        label->SetLocalScale(glm::vec3(1.0f));
        _guideTipsLable->GetGameObject().SetActive(false);
    }
    SetActive(_background, false);
    if (_rankUI != nullptr) {
        _rankUI->OnOpen();
    }
    if (_killTipsUI != nullptr) {
        _killTipsUI->OnOpen();
    }
    if (_hitFeedbackUI != nullptr) {
        _hitFeedbackUI->OnOpen();
    }
    ApplySections();
    // Comes after the parts are open and the sections chosen, so a handler that looks at the
    // screen finds it set up.
    GameEntry::Event->FireNow(this, StartGameEvent::Create());
    // Without the all-time banner the match is played without one; it comes back when the screen closes.
    if (!ABTestHelper::Instance().ABTest_GameBanner()) {
        GameEntry::AD->HideBanner();
    }
}

void GameForm::OpenWaveMarkers() {
    // Two passes, so that each marker has its index and is switched on before the first OnOpen
    // runs.
    for (std::size_t i = 0; i < _enemyProduceUIComponents.size(); ++i) {
        _enemyProduceUIComponents[i]->Init(static_cast<int>(i));
        _enemyProduceUIComponents[i]->GetGameObject().SetActive(true);
    }
    for (EnemyProduceUIComponent* marker : _enemyProduceUIComponents) {
        marker->OnOpen();
    }
}

void GameForm::ApplySections() {
    // A championship shows ChampGame alone; any other type shows NormalGame and GuideGame
    // together. The home button needs more than that: it also stays hidden while IsLevelGuide is
    // true, so a tutorial level cannot be left with it.
    const bool champ = GameEntry::GameFlow->GetGameType() == GameType::Championships;
    SetActive(_normalGame, !champ);
    SetActive(_guideGame, !champ);
    SetActive(_champGame, champ);
    if (_backHomeBtn != nullptr) {
        _backHomeBtn->GetGameObject().SetActive(!champ && !GameEntry::User->IsLevelGuide());
    }
}

void GameForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
    if (_rankUI != nullptr) {
        _rankUI->OnUpdate(elapseSeconds);
    }
    if (_timerUI != nullptr) {
        _timerUI->OnUpdate(elapseSeconds);
    }
    // Both fields can hold the same timer. Without the comparison it would receive elapseSeconds
    // twice in one frame.
    if (_champTimerUI != nullptr && _champTimerUI != _timerUI) {
        _champTimerUI->OnUpdate(elapseSeconds);
    }
    if (_killTipsUI != nullptr) {
        _killTipsUI->OnUpdate();
    }
    if (_hitFeedbackUI != nullptr) {
        _hitFeedbackUI->OnUpdate(elapseSeconds);
    }
}

void GameForm::OnGuideTips(const GuideTipsEvent& e) {
    // The normal section follows the Finsh flag: an instruction with false hides it, one with true
    // brings it back. This happens even when the label is missing.
    SetActive(_normalGame, e.Finsh);
    if (_guideTipsLable == nullptr) {
        return;
    }
    // Tips is a localisation key, not the text to show.
    _guideTipsLable->SetText(GameEntry::Localization->GetString(e.Tips));
    _guideTipsLable->Color = e.LableColor;
    _guideTipsLable->GetGameObject().SetActive(true);
    // One pulse at a time: each instruction would otherwise stack another endless tween on the label.
    platform::Transform* label = &_guideTipsLable->GetTransform();
    GameEntry::Tween->Kill(label);
    // The scale goes back to 1 after the kill, so the new pulse does not start from where the old
    // one stopped. It then swings from 1 to 0.8 and back, 0.5 s each way, with -1 for endless
    // loops.
    label->SetLocalScale(glm::vec3(1.0f));
    GameEntry::Tween
        ->To<glm::vec3>(
            label, [label] { return label->LocalScale(); },
            [label](const glm::vec3& scale) { label->SetLocalScale(scale); }, glm::vec3(GuidePulseScale),
            GuidePulseTime)
        ->SetLoops(-1, platform::LoopType::Yoyo);
}

void GameForm::OnClose(bool isShutdown, const std::any& userData) {
    if (_rankUI != nullptr) {
        _rankUI->OnClose();
    }
    if (_killTipsUI != nullptr) {
        _killTipsUI->OnClose();
    }
    if (_hitFeedbackUI != nullptr) {
        _hitFeedbackUI->OnClose();
    }
    if (_guideTipsLable != nullptr) {
        // The pulse is only paused here; the next OnOpen kills it and restores the label's scale.
        GameEntry::Tween->Pause(&_guideTipsLable->GetTransform());
    }
    StopGuideListening();
    // Not while the process tears the UI down: the ad component and the A/B helper are going too.
    if (!isShutdown && !ABTestHelper::Instance().ABTest_GameBanner()) {
        GameEntry::AD->ShowBanner(ADBannerPlace::Bottom, {}, "Game");
    }
    // The base class closes last, after the parts and the subscription have been dealt with.
    UGuiForm::OnClose(isShutdown, userData);
}

void GameForm::StopGuideListening() {
    // Zero stands for no subscription, so a second call in a row does nothing.
    if (m_GuideSubscription != 0) {
        GameEntry::Event->Unsubscribe(GuideTipsEvent::EventId(), m_GuideSubscription);
    }
    m_GuideSubscription = 0;
}

void GameForm::BackHomeBtnClick() {
    // The form is asked to close before the game it shows is shut down.
    Close();
    ADManager::Instance().ShowGameHomeBtnClickInter();
    Game::Instance().ShutdownGame();
}

}  // namespace arena
