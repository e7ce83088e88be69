/*
 * Presents a single reward, grants it when the player moves on and then closes. OnOpen takes the
 * RewardData and unfolds the picture, and the end of that tween reveals the button leading to
 * NextButtonClick. Bricks and helmets are unlocked there and the form closes at once, while gold
 * goes through GoldFlight, which launches coins and closes after a fixed time. With no reward id
 * the first OnUpdate moves on by itself. OnClose then runs the caller's callback and tells the
 * form queue.
 */
#include "ui/frontend/RewardForm.h"

#include <memory>
#include <utility>

#include "entity/CoinUIEntityData.h"
#include "entity/EntityExtension.h"
#include "entity/EntityGroups.h"
#include "entity/EntityTypeIds.h"
#include "entry/GameEntry.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/StepRunner.h"
#include "platform/ui/Text.h"
#include "ui/frontend/CoinUIEntity.h"
#include "ui/frontend/CommonButton.h"
#include "ui/frontend/LevelRewardManager.h"
#include "ui/frontend/QueuedFormOpener.h"
#include "ui/frontend/UIExtension.h"
#include "ui/frontend/UISound.h"
#include "user/UserComponent.h"

namespace arena {

namespace {

platform::Transform* FindPart(platform::Transform& root, const char* name) {
    platform::Transform* part = root.Find(name);
    if (part == nullptr) {
        platform::Log::Error("Reward form has no child '{0}'.", name);
    }
    return part;
}

// Accepts null, so a part that FindPart did not find is simply left out.
void SetActive(platform::Transform* part, bool active) {
    if (part != nullptr) {
        part->GetGameObject().SetActive(active);
    }
}

}  // namespace

void RewardForm::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    platform::Transform& root = GetGameObject().GetTransform();
    _rewardPreview = FindPart(root, "RewardPreview");
    _rewardNode = FindPart(root, "RewardNode");
    _goldNode = FindPart(root, "GoldNode");
    if (platform::Transform* label = FindPart(root, "CoinLabel")) {
        _goldLable = label->GetGameObject().GetComponent<platform::Text>();
    }
    if (platform::Transform* next = FindPart(root, "NextBtn")) {
        _nextBtn = next->GetGameObject().GetComponent<CommonButton>();
        if (_nextBtn == nullptr) {
            _nextBtn = &next->GetGameObject().AddComponent<CommonButton>();
        }
    }
}

void RewardForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    const auto* data = std::any_cast<RewardData>(&userData);
    // Missing or foreign data becomes a default RewardData, whose id of -1 sends the form down the
    // path that closes without granting.
    Data = data != nullptr ? *data : RewardData{};
    if (_nextBtn != nullptr) {
        _nextBtn->AddClickListen([this] { NextButtonClick(); });
    }
    // Reset for each showing, because the form object can be opened again and the flag would
    // otherwise block the next grant.
    _buttonClick = false;
    _rewardType = RewardType::None;
    m_NextOnUpdate = Data.DataId == -1;
    if (m_NextOnUpdate) {
        return;
    }
    _rewardType = LevelRewardManager::GetRewardTypeById(Data.DataId);
    if (_rewardPreview != nullptr) {
        const std::string picture = _rewardType == RewardType::Gold ? std::string("RewardForm/GoldBig")
                                                                    : platform::Format("Reward/{0}", Data.DataId);
        UIExtension::SetNomalSpriteWithNative(picture, _rewardPreview->GetGameObject(), true);
    }
    if (_goldLable != nullptr) {
        // For gold the id is itself the amount: a DataId of 200 reads "+200" here, and the same
        // 200 is handed to the first coin in GoldFlight.
        if (_rewardType == RewardType::Gold) {
            _goldLable->SetText(platform::Format("+{0}", Data.DataId));
        }
        _goldLable->GetGameObject().SetActive(_rewardType == RewardType::Gold);
    }
    SetActive(_nextBtn != nullptr ? &_nextBtn->GetTransform() : nullptr, false);
    if (_rewardNode != nullptr) {
        platform::Transform* node = _rewardNode;
        // A grow tween still running on the node would overwrite the folded scale set next.
        GameEntry::Tween->Kill(node);
        // Only the width is folded, so the node opens sideways from 0.01 to 1.
        node->SetLocalScale(glm::vec3(FoldedScaleX, node->LocalScale().y, node->LocalScale().z));
        GameEntry::Tween
            ->To<glm::vec3>(
                node, [node] { return node->LocalScale(); },
                [node](const glm::vec3& scale) { node->SetLocalScale(scale); }, glm::vec3(1.0f), GrowTime)
            ->OnComplete([this] { SetActive(_nextBtn != nullptr ? &_nextBtn->GetTransform() : nullptr, true); });
    }
}

void RewardForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
    // Not from OnOpen: the form manager resumes a form it has just opened, and the fade-in of that resume would
    // cancel a close begun there.
    if (m_NextOnUpdate) {
        // Cleared first, so the automatic step happens once per opening.
        m_NextOnUpdate = false;
        NextButtonClick();
    }
}

void RewardForm::NextButtonClick() {
    UISound::Play(ClickSoundId);
    // The flag keeps the reward from being granted twice, whether by repeated clicks or by clicks
    // during the 1.5 s of a gold flight, when the form is still open.
    if (_buttonClick) {
        return;
    }
    _buttonClick = true;
    if (Data.DataId != -1) {
        switch (LevelRewardManager::GetRewardTypeById(Data.DataId)) {
            case RewardType::Bricks:
                GameEntry::User->UnlockBricks(Data.DataId, 10, 10);
                break;
            case RewardType::Helmet:
                GameEntry::User->UnlockHelmet(Data.DataId);
                break;
            case RewardType::Gold:
                // The flight closes the form when the coins are in; closing here as well would end this
                // showing early and, 1.5 s on, close whatever reward is shown by then.
                GoldFlight();
                return;
            default:
                break;
        }
    }
    Close();
}

void RewardForm::GoldFlight() {
    const glm::vec3 end = _goldNode != nullptr ? CoinUIEntity::UIWorldPosition(*_goldNode)
                                               : CoinUIEntity::UIWorldPosition(GetGameObject().GetTransform());
    for (int i = 0; i < FlyingCoins; ++i) {
        auto coin = std::make_shared<CoinUIEntityData>(EntityTypeIds::CoinUI);
        coin->Parent = &GetGameObject().GetTransform();
        coin->EndPosition = end;
        // The first coin carries the whole amount and the others carry 0, so the total stays exact
        // however many coins fly. Splitting it over 30 would leave remainders to handle.
        coin->CoinCount = i == 0 ? Data.DataId : 0;
        EntityExtension::ShowEntity(*GameEntry::Entity, CoinUIEntity::LogicTypeName, EntityGroups::Default, 0,
                                    std::move(coin));
    }
    // On the form's own runner, so a close of this showing in between cancels it.
    auto waited = std::make_shared<float>(0.0f);
    Steps().StartStep([this, waited](float elapseSeconds) {
        *waited += elapseSeconds;
        // Returning false keeps the step running. With frames of 0.5 s the third one reaches 1.5,
        // closes the form and ends the step.
        if (*waited < GoldFlightTime) {
            return false;
        }
        Close();
        return true;
    });
}

void RewardForm::OnClose(bool isShutdown, const std::any& userData) {
    if (_rewardNode != nullptr) {
        // The tween's completion would otherwise show the button on a form that has closed.
        GameEntry::Tween->Kill(_rewardNode);
    }
    // Taken out of Data before anything else runs, so a callback that opens this form again can
    // store new data without destroying the function being executed, and it is called once only.
    std::function<void()> onClose = std::move(Data.OnClose);
    Data.OnClose = nullptr;
    UGuiForm::OnClose(isShutdown, userData);
    if (onClose) {
        onClose();
    }
    // The callback comes before the queue is told, so whatever it does is done by the time the
    // queue hears of the close. A shutdown still runs the callback but leaves the queue alone.
    if (!isShutdown) {
        QueuedFormOpener::Instance().OnFormClosed(UIFormId::RewardForm);
    }
}

}  // namespace arena
