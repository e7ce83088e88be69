/*
 * Runs the tournament invitation panel from opening to joining. Init looks up the child nodes,
 * wires the buttons and fixes the countdown's end; Update then rewrites the countdown text. Show
 * resets the panel and schedules the close button, while Close and OnDestroy cancel that timer. A
 * click on the battle button asks TournamentEntry to enter, and on success the panel closes before
 * the championship starts.
 */
#include "ui/frontend/JoinTournamentComponent.h"

#include <string>

#include "entry/GameEntry.h"
#include "platform/app/Scheduler.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"
#include "ui/frontend/CommonButton.h"
#include "ui/frontend/FormChildren.h"
#include "ui/frontend/TournamentEntry.h"
#include "ui/frontend/UISound.h"
#include "user/TournamentRecords.h"
#include "user/TournamentSchedule.h"
#include "user/UserComponent.h"

namespace arena {

void JoinTournamentComponent::Init() {
    platform::Transform& root = GetTransform();
    _countDownLabel = FormChildren::Get<platform::Text>(root, "CountDownLabel");
    _rewardLabel = FormChildren::Get<platform::Text>(root, "RewardLabel");
    if (_rewardLabel != nullptr) {
        _rewardLabel->SetText(std::to_string(TournamentRecords::Rewards));
    }
    _battleButton = FormChildren::Button(root, "BattleButton");
    if (_battleButton != nullptr) {
        _battleButton->AddClickListen([this] { OnBattleButtonClick(); });
    }
    _closeButton = FormChildren::Button(root, "CloseButton");
    if (_closeButton != nullptr) {
        _closeButton->AddClickListen([this] {
            UISound::Play(TournamentEntry::ButtonSoundId);
            Close();
        });
    }
    if (platform::Transform* icon = FormChildren::Node(root, "VideoIcon")) {
        _videoIcon = &icon->GetGameObject();
    }
    const UserComponent& user = *GameEntry::User;
    // Two days after yesterday's start is the start of tomorrow's round: if yesterday's began on
    // the 9th, the countdown runs to the same hour on the 11th.
    _nextRoundStart =
        TournamentSchedule::YesterdayRoundStart(user.Now(), user.Data().RegisterTime) + std::chrono::days{2};
    RefreshCountDown();
}

void JoinTournamentComponent::Update(float /*elapseSeconds*/) {
    RefreshCountDown();
}

// The delayed callback captures this, so it must not stay scheduled once the component is gone.
void JoinTournamentComponent::OnDestroy() {
    if (GameEntry::Scheduler != nullptr) {
        GameEntry::Scheduler->StopAll(this);
    }
}

void JoinTournamentComponent::RefreshCountDown() {
    if (_countDownLabel == nullptr || _nextRoundStart == std::chrono::system_clock::time_point::min()) {
        return;
    }
    _countDownLabel->SetText(TournamentSchedule::CountDown(GameEntry::User->Now(), _nextRoundStart));
}

void JoinTournamentComponent::Show() {
    GetGameObject().SetActive(true);
    m_Entering = false;
    FormChildren::SetActive(_closeButton, false);
    const bool free = TournamentEntry::HasFreeEntry();
    if (_videoIcon != nullptr) {
        _videoIcon->SetActive(!free);
    }
    RefreshCountDown();
    // Drops a timer left from an earlier Show, which would otherwise bring the close button up too
    // soon.
    GameEntry::Scheduler->StopAll(this);
    // Free entries are checked again when the delay ends, so the button follows the state at that
    // moment, not the one at opening.
    GameEntry::Scheduler->Delay(this, CloseButtonDelay,
                                [this] { FormChildren::SetActive(_closeButton, !TournamentEntry::HasFreeEntry()); });
}

void JoinTournamentComponent::Close() {
    if (GameEntry::Scheduler != nullptr) {
        GameEntry::Scheduler->StopAll(this);
    }
    GetGameObject().SetActive(false);
}

void JoinTournamentComponent::OnBattleButtonClick() {
    // Like the map's battle button, it waits for the level behind the home to finish loading.
    if (m_Entering || !TournamentEntry::CanEnter()) {
        return;
    }
    UISound::Play(TournamentEntry::ButtonSoundId);
    platform::Transform* home = GetTransform().Parent();
    if (home == nullptr) {
        platform::Log::Error("Invitation panel is not under the home form; no championship starts.");
        return;
    }
    // While an entry is pending, m_Entering blocks further clicks; the last callback or the next
    // Show lowers it again.
    m_Entering = TournamentEntry::Enter(
        m_Alive,
        [this, home] {
            Close();
            TournamentEntry::StartChampionship(*home);
        },
        [this] { m_Entering = false; });
}

}  // namespace arena
