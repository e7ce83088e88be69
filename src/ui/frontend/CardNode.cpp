/*
 * Runs one reward card, from covered picture through opening to folding away. The first opening
 * counted by LevelRewardManager is free; later ones need a finished video. Opening draws a reward,
 * raises the shared count and queues the reward form, whose closing folds the card, deactivates it
 * and reports completion to the manager. Cards also listen for LevelRewardClickEvent, on which
 * they reveal their own reward and may show the video button. Callbacks that can outlive the card
 * hold a weak reference to its alive flag and test it before touching the card.
 */
#include "ui/frontend/CardNode.h"

#include "ads/ADResultCallbacks.h"
#include "ads/AdComponent.h"
#include "ads/NativeComponent.h"
#include "entry/GameEntry.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/event/EventPool.h"
#include "platform/scene/GameObject.h"
#include "platform/settings/Localization.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Text.h"
#include "ui/frontend/CommonButton.h"
#include "ui/frontend/LevelRewardClickEvent.h"
#include "ui/frontend/LevelRewardManager.h"
#include "ui/frontend/QueuedFormOpener.h"
#include "ui/frontend/RewardData.h"
#include "ui/frontend/UIExtension.h"
#include "ui/frontend/UISound.h"

namespace arena {

// The flag is cleared as well as released, because a callback that has already locked the weak
// pointer would keep the bool itself alive.
CardNode::~CardNode() {
    *m_Alive = false;
}

void CardNode::Awake() {
    FindParts();
}

void CardNode::FindParts() {
    platform::GameObject& object = GetGameObject();
    _commonButton = object.GetComponent<CommonButton>();
    if (_commonButton == nullptr) {
        // Adding the component when it is missing lets OnEnable use _commonButton without a null
        // test. The other parts may stay null, so their uses are guarded.
        _commonButton = &object.AddComponent<CommonButton>();
    }
    platform::Transform& transform = object.GetTransform();
    if (platform::Transform* video = transform.Find("VideoBtn")) {
        _videoButton = video->GetGameObject().GetComponent<CommonButton>();
        if (_videoButton == nullptr) {
            _videoButton = &video->GetGameObject().AddComponent<CommonButton>();
        }
    } else {
        platform::Log::Error("Reward card '{0}' has no child 'VideoBtn'.", object.Name());
    }
    _rewardData = transform.Find("RewardImage");
    if (_rewardData == nullptr) {
        platform::Log::Error("Reward card '{0}' has no child 'RewardImage'.", object.Name());
    }
    platform::Transform* gold = transform.Find("GoldCount");
    _goldCount = gold != nullptr ? gold->GetGameObject().GetComponent<platform::Text>() : nullptr;
    if (_goldCount == nullptr) {
        platform::Log::Error("Reward card '{0}' has no text 'GoldCount'.", object.Name());
    }
}

void CardNode::OnEnable() {
    m_ClickSubscription = GameEntry::Event->Subscribe<LevelRewardClickEvent>(
        [this](const void*, LevelRewardClickEvent&) { OnLevelRewardClick(); }, this);
    // A card can be shown again, so everything the last round changed is put back: -1 means no
    // reward drawn yet, and _click false lets the card open once more.
    _rewardDataId = -1;
    _click = false;
    if (_rewardData != nullptr) {
        UIExtension::SetNomalSpriteWithNative("LevelReward/UnLock", _rewardData->GetGameObject(), true);
        _rewardData->SetLocalScale(glm::vec3(1.0f));
    }
    _commonButton->AddClickListen([this] { OpenButtonClick(); });
    if (_videoButton != nullptr) {
        _videoButton->AddClickListen([this] { OpenButtonClick(); });
        _videoButton->GetGameObject().SetActive(false);
    }
    if (_goldCount != nullptr) {
        _goldCount->GetGameObject().SetActive(false);
    }
    // A fold left over from the last showing must not finish on the fresh card.
    GameEntry::Tween->Kill(&GetTransform());
    // CloseStep leaves the card folded in x, so without this a reused card would appear squeezed.
    GetTransform().SetLocalScale(glm::vec3(1.0f));
}

void CardNode::OnDisable() {
    // The handler captures this card, so it is removed on disabling; 0 marks that there is no
    // subscription to remove.
    if (m_ClickSubscription != 0) {
        GameEntry::Event->Unsubscribe(LevelRewardClickEvent::EventId(), m_ClickSubscription);
    }
    m_ClickSubscription = 0;
}

void CardNode::OpenButtonClick() {
    if (_click) {
        return;
    }
    UISound::Play(ClickSoundId);
    // The count is shared by the cards: at 0 this opening is free, from 1 on the player has to
    // watch a video first.
    if (LevelRewardManager::Instance().GetRewardClickCount() == 0) {
        OpenReward();
        return;
    }
    if (!GameEntry::AD->IsVideoReady()) {
        GameEntry::Native->ShowToast(GameEntry::Localization->GetString("Toast.noVideo"), 0);
        return;
    }
    std::weak_ptr<bool> alive = m_Alive;
    GameEntry::AD->PlayVideo(
        ADResultCallbacks(
            nullptr,
            [this, alive](const ADResult& result) {
                // A card that went away meanwhile (the form was skipped or
                // closed) opens nothing: its reward is no longer offered.
                const auto live = alive.lock();
                // The order matters: the alive tests come before GetGameObject, which must not be
                // called on a destroyed card. The last test stops a second opening if the card was
                // opened while the video played. Only result code 0 leads to a reward.
                if (result.Code != 0 || !live || !*live || !GetGameObject().ActiveInHierarchy() || _click) {
                    return;
                }
                OpenReward();
            },
            nullptr),
        "");
}

void CardNode::OpenReward() {
    // Set first, so further clicks return early and a late video result opens nothing.
    _click = true;
    // The reward is drawn before the count goes up, and its id is then handed to the form, so the
    // card and the form show the same reward.
    RefreshRewardData();
    LevelRewardManager::Instance().AddRewardClickCount();
    RewardData data;
    data.DataId = _rewardDataId;
    std::weak_ptr<bool> alive = m_Alive;
    data.OnClose = [this, alive] {
        const auto live = alive.lock();
        if (live && *live) {
            CloseStep();
        }
    };
    QueuedFormOpener::Instance().Open(UIFormId::RewardForm, std::move(data));
}

// Draws a reward at most once per showing. Both OpenReward and the click event come here, and
// whichever is first fixes the id; later calls return at once. If the manager answers -1, the
// picture stays covered and a later call asks again.
void CardNode::RefreshRewardData() {
    if (_rewardDataId != -1) {
        return;
    }
    if (_goldCount != nullptr) {
        _goldCount->GetGameObject().SetActive(false);
    }
    _rewardDataId = LevelRewardManager::Instance().GetRewardData();
    if (_rewardDataId == -1) {
        return;
    }
    const RewardType type = LevelRewardManager::GetRewardTypeById(_rewardDataId);
    if (_rewardData != nullptr) {
        if (type == RewardType::Bricks || type == RewardType::Helmet) {
            UIExtension::SetNomalSpriteWithNative(platform::Format("Reward/{0}", _rewardDataId),
                                                  _rewardData->GetGameObject(), true);
            _rewardData->SetLocalScale(glm::vec3(RewardScale));
        } else {
            UIExtension::SetNomalSpriteWithNative("LevelReward/GoldImage", _rewardData->GetGameObject(), true);
            _rewardData->SetLocalScale(glm::vec3(1.0f));
        }
    }
    if (_goldCount != nullptr) {
        if (type == RewardType::Gold) {
            _goldCount->GetGameObject().SetActive(true);
        }
        // For gold the id itself is the amount: an id of 50 reads "+50". Other types get the text
        // too, but its object stays hidden.
        _goldCount->SetText(platform::Format("+{0}", _rewardDataId));
    }
}

// Reacts to an opening announced by the event: once at least one is counted, the video button
// appears, and the card reveals its reward even if it was not the one clicked.
void CardNode::OnLevelRewardClick() {
    if (LevelRewardManager::Instance().GetRewardClickCount() >= 1 && _videoButton != nullptr) {
        _videoButton->GetGameObject().SetActive(true);
    }
    RefreshRewardData();
}

void CardNode::CloseStep() {
    platform::Transform* transform = &GetTransform();
    GameEntry::Tween->Kill(transform);
    // Only x shrinks; y and z keep their current values, so the card closes sideways.
    const glm::vec3 folded(FoldedScaleX, transform->LocalScale().y, transform->LocalScale().z);
    GameEntry::Tween
        ->To<glm::vec3>(
            transform, [transform] { return transform->LocalScale(); },
            [transform](const glm::vec3& scale) { transform->SetLocalScale(scale); }, folded, FoldTime)
        ->OnComplete([this, alive = std::weak_ptr<bool>(m_Alive)] {
            // The fold takes FoldTime to finish, and the card may be destroyed in between.
            const auto live = alive.lock();
            if (!live || !*live) {
                return;
            }
            GetGameObject().SetActive(false);
            // Completion is reported only after the fold has ended and the card is inactive, not
            // when the reward form closes.
            LevelRewardManager::Instance().GetRewardComplete();
        });
}

}  // namespace arena
